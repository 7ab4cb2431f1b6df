#!/usr/bin/env bash
# The browser build's tests (make web-test): the check of the packed
# pictures, the trace tool built for the web against the native one, then
# the page in headless Chromium.
#   bash tests/web/run.sh NATIVE_BUILD WEB_BUILD
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
native=$(realpath "$1")
web=$(realpath "$2")
cd "$root"
status=0
/usr/bin/python3 tests/web/test_check_pictures.py || status=1
/usr/bin/python3 tests/web/trace_same.py "$native/tests/zelmorix-trace" \
  "$web/app/web/zelmorix-trace.js" || status=1
/usr/bin/python3 tests/web/test_page.py "$web/site" || status=1
exit $status
