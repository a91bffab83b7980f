// The debugger of the VS Code extension: package.json contributes the
// "vorel2" debugger for .dvl files with its launch attributes, and the
// adapter it starts (debugAdapter.js) relays the protocol to vorel2-sim
// --dap and back, as VS Code would drive it.
//
//   node vscode_debugger_test.js ROOT SIM
'use strict';
const assert = require('assert');
const path = require('path');
const { DapClient } = require(path.join(process.argv[2], 'tests/sim/dap/dap_client.js'));

const [root, sim] = process.argv.slice(2);
const pkg = require(path.join(root, 'editors/vscode/package.json'));
const debuggers = pkg.contributes.debuggers;
assert.strictEqual(debuggers.length, 1);
const d = debuggers[0];
assert.deepStrictEqual([d.type, d.program, d.runtime, d.languages], ['vorel2', './debugAdapter.js', 'node', ['dvl']]);
assert.deepStrictEqual(pkg.contributes.breakpoints, [{ language: 'dvl' }]);
assert.deepStrictEqual(Object.keys(d.configurationAttributes.launch.properties).sort(),
  ['cwd', 'cycles', 'map', 'program', 'stack', 'stimulus', 'stopOnEntry']);
assert.strictEqual(d.initialConfigurations[0].program, '${file}');

(async () => {
  process.env.VOREL2_SIM = sim;
  const c = new DapClient(process.execPath, [path.join(root, 'editors/vscode', d.program)], path.join(root, 'examples'));
  const r = await c.request('initialize', { adapterID: 'vorel2' });
  assert.strictEqual(r.body.supportsStepBack, true);
  const l = await c.request('launch', { program: 'blink.dvl', stopOnEntry: true });
  assert.strictEqual(l.success, true);
  await c.event('initialized');
  await c.request('configurationDone');
  assert.strictEqual((await c.event('stopped')).body.reason, 'entry');
  const t = await c.request('stackTrace', { threadId: 1 });
  assert.deepStrictEqual([t.body.stackFrames[0].name, t.body.stackFrames[0].line], ['start', 14]);
  await c.request('disconnect', {});
  assert.strictEqual(await c.close(), 0);
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
