#!/usr/bin/env bash
# editors_test.sh <repository root>
#
# Checks the editor support in editors/: the TextMate grammar against the
# scope assertions of editors/vscode/test/*.test.dvl with vscode-tmgrammar-test,
# the problem matchers of the VS Code extension against lines as vorel2-asm
# writes them, the extension's search for vorel2-lsp, and the Vim syntax file
# at chosen places of a sample.
#
# vscode-tmgrammar-test lives in editors/test-tools/node_modules, installed from
# its lockfile by scripts/install-test-deps.sh; when it is missing and npm is
# there, this script installs it the same way. Without npm the test is skipped
# on a machine where it cannot be installed (not root), and fails as root,
# where install-test-deps.sh should have installed npm.
set -euo pipefail
root=$1
tools=$root/editors/test-tools
tmgrammar=$tools/node_modules/.bin/vscode-tmgrammar-test

if [[ ! -x $tmgrammar ]]; then
  if command -v npm > /dev/null; then
    npm ci --prefix "$tools" --no-audit --no-fund
  elif [[ $(id -u) != 0 ]]; then
    echo "npm is not installed: editor tests skipped"
    exit 77
  else
    echo "FAIL: npm is missing; run scripts/install-test-deps.sh" >&2
    exit 1
  fi
fi

echo "== TextMate grammar"
(cd "$root/editors/vscode" && "$tmgrammar" --config package.json 'test/*.test.dvl')

echo "== VS Code problem matchers"
node "$tools/check_problem_matchers.js" "$root/editors/vscode/package.json"

echo "== where the VS Code extension finds vorel2-lsp"
node "$tools/check_server_path.js" "$root/editors/vscode"

echo "== Vim syntax"
if command -v vim > /dev/null; then
  report=$(mktemp)
  trap 'rm -f "$report"' EXIT
  status=0
  vim -Nu NONE -i NONE -es --cmd "let g:dvl_vim='$root/editors/vim'" \
    --cmd "let g:dvl_report='$report'" -S "$tools/check_vim_syntax.vim" < /dev/null || status=$?
  cat "$report"
  [[ $status == 0 ]] || exit 1
  echo "== Vim compiler file"
  vim -Nu NONE -i NONE -es --cmd "let g:dvl_vim='$root/editors/vim'" \
    --cmd "let g:dvl_report='$report'" -S "$tools/check_vim_compiler.vim" < /dev/null || status=$?
  cat "$report"
  [[ $status == 0 ]] || exit 1
elif [[ $(id -u) == 0 ]]; then
  echo "FAIL: vim is missing; run scripts/install-test-deps.sh" >&2
  exit 1
else
  echo "vim is not installed: Vim syntax not checked"
fi
echo "PASS"
