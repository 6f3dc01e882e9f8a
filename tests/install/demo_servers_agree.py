#!/usr/bin/python3
# The packages' own test serves the demo site with a small stand-in that the
# testbed can run (debian/tests/demo-site-server), where the tests here use
# the project's demo server. Both must hand out the same site: each file with
# the same status, type and bytes (the catalogue with each server's own origin
# in place of the placeholder), the same refusals, and the same request log,
# which the play tests read.
#   demo_servers_agree.py <demo_server> <stand-in> <site folder>
import http.client
import pathlib
import subprocess
import sys

demo_server, stand_in, site = sys.argv[1], sys.argv[2], pathlib.Path(sys.argv[3])
PLACEHOLDER = b"http://demo.invalid"


def start(command):
    server = subprocess.Popen(command, stdout=subprocess.PIPE, text=True)
    first = server.stdout.readline()
    prefix = "demo site on http://127.0.0.1:"
    if not first.startswith(prefix):
        server.kill()
        sys.exit(f"{command[0]} did not start: {first!r}")
    return server, int(first[len(prefix):].rstrip("/\n"))


def fetch(port, path):
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=10)
    connection.request("GET", path)
    reply = connection.getresponse()
    body = reply.read()
    connection.close()
    return reply.status, reply.getheader("Content-Type"), body


servers = [start([demo_server, str(site), "0", "--log-requests"]), start([stand_in, str(site), "0"])]
files = sorted("/" + str(path.relative_to(site)) for path in site.rglob("*") if path.is_file())
refused = ["/no-such-page", "/watch/", "/../../../../etc/passwd", "/%2e%2e/%2e%2e/etc/passwd"]
problems = []
try:
    for path in files + refused:
        replies = []
        for server, port in servers:
            status, kind, body = fetch(port, path)
            origin = b"http://127.0.0.1:%d" % port
            if path == "/index.html" and (PLACEHOLDER in body or origin not in body):
                problems.append(f"{path}: the port-{port} server left the placeholder origin in place")
            replies.append((status, kind, body.replace(origin, PLACEHOLDER)))
        (status, kind, body), (other_status, other_kind, other_body) = replies
        if path in refused:
            if status != 404 or other_status != 404:
                problems.append(f"{path}: not refused: {status} and {other_status}")
        elif (status, kind) != (other_status, other_kind) or body != other_body:
            problems.append(f"{path}: {status} {kind}, {len(body)} bytes against the stand-in's "
                            f"{other_status} {other_kind}, {len(other_body)} bytes")
finally:
    for server, _ in servers:
        server.terminate()
logs = [server.communicate(timeout=10)[0].splitlines() for server, _ in servers]
served = [[line for line in log if line.split(" ")[0] in files] for log in logs]
if served[0] != served[1] or len(served[0]) != len(files):
    problems.append(f"the request logs differ: {served[0]} against the stand-in's {served[1]}")

for problem in problems:
    print(problem, file=sys.stderr)
print(f"{len(files)} files and {len(refused)} refusals: "
      + ("the servers differ" if problems else "both servers alike"))
sys.exit(1 if problems else 0)
