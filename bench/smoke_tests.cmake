# Each benchmark once, small, in the test run (label bench): one that crashes,
# hangs or stops printing a figure fails there rather than first in
# scripts/bench. No figure is judged; smoke_run.cmake checks that the program
# ended with status 0 and printed each figure named.
function(tovelin_bench_smoke name)
    cmake_parse_arguments(arg "" "" "COMMAND;FIGURES" ${ARGN})
    list(JOIN arg_FIGURES "," figures)
    add_test(NAME ${name}
             COMMAND ${CMAKE_COMMAND} -Dfigures=${figures} -P ${CMAKE_CURRENT_SOURCE_DIR}/smoke_run.cmake --
                     ${arg_COMMAND})
    set(runtime ${CMAKE_CURRENT_BINARY_DIR}/runtime-${name})
    file(MAKE_DIRECTORY ${runtime})
    file(CHMOD ${runtime} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    set_tests_properties(${name} PROPERTIES LABELS bench TIMEOUT 120 ENVIRONMENT
                         "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${runtime};QTWEBENGINE_DISABLE_SANDBOX=1;QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu")
endfunction()

# The figures' names carry ".fallback" where the core searches with its own code.
get_target_property(core_definitions catalogue_reader COMPILE_DEFINITIONS)
set(search_suffix .fallback)
if("TOVELIN_HAVE_MEMMEM=1" IN_LIST core_definitions)
    set(search_suffix "")
endif()
set(cut_figures)
foreach(figure TitlesBlock_1MiB TitlesBlock_16MiB LastCategorySection_1MiB LastCategorySection_16MiB
        RepeatedLetters_tail_16MiB RepeatedLetters_head_16MiB)
    list(APPEND cut_figures ${figure}_memmem_ratio${search_suffix})
endforeach()
tovelin_bench_smoke(text_between_bench_runs
    COMMAND $<TARGET_FILE:text_between_bench> --benchmark_min_time=0.001
    FIGURES ${cut_figures})

tovelin_bench_smoke(select_bench_runs
    COMMAND $<TARGET_FILE:select_bench> --categories=50 --titles-per-category=5 --huge-category-titles=1000
            --long-title-characters=1000
    FIGURES select_ms select_floor_ms select_ratio huge_category_select_ms long_line_select_ms)

# Start-up and the first play on each platform scripts/bench measures on, each
# on a desktop of its own (on_desktop.sh).
foreach(platform offscreen x11 wayland)
    set(process_figures)
    foreach(figure first_play_ms first_play_warm_ms first_play_floor_ms first_play_ratio first_play_warm_ratio
            warm_up_block_ms.demo warm_up_block_ms.large warm_engine_pss_mib qt_shared_gl_context
            no_selection_pss_mib worst_page_fill_ms worst_page_peak_rss_mib startup_gl_drivers.worst)
        list(APPEND process_figures ${figure}.${platform})
    endforeach()
    foreach(page demo large million)
        foreach(figure startup_${page}_wall_ms startup_${page}_floor_wall_ms startup_${page}_peak_rss_mib
                startup_${page}_floor_peak_rss_mib startup_wall_ratio.${page} startup_peak_rss_ratio.${page}
                startup_gl_drivers.${page})
            list(APPEND process_figures ${figure}.${platform})
        endforeach()
    endforeach()
    tovelin_bench_smoke(process_bench_runs_${platform}
        COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/on_desktop.sh ${platform} $<TARGET_FILE:process_bench>
                $<TARGET_FILE_DIR:process_bench> ${PROJECT_SOURCE_DIR}/demo/site --runs=1 --large-categories=50
                --titles-per-category=5 --many-categories=1000 --worst-page-bytes=65536
        FIGURES ${process_figures})
endforeach()

# The goals' judge: figures met, missed and never printed, and a goal on every
# platform.
add_test(NAME bench_goals_judged COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/judge_goals_test.sh
                                         ${CMAKE_CURRENT_SOURCE_DIR}/judge_goals.awk)
set_tests_properties(bench_goals_judged PROPERTIES LABELS bench TIMEOUT 30)
