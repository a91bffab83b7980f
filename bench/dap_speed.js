// Instructions per second of `vorel2-sim --dap` under `continue`, on
// bench/dap_loop.dvl, with no breakpoint and with ten that never hit.
//
//   node bench/dap_speed.js VORELSIM [INSTRUCTIONS]
'use strict';
const path = require('path');
const { DapClient } = require('../tests/sim/dap/dap_client.js');

const [sim, count = '1000000000'] = process.argv.slice(2);
const instructions = Number(count);
const program = path.join(__dirname, 'dap_loop.dvl');

async function measure(label, lines) {
  const c = new DapClient(sim, ['--dap'], __dirname);
  await c.request('initialize', { adapterID: 'bench' });
  await c.request('launch', { program, cycles: 2 * instructions });
  await c.event('initialized');
  await c.request('setBreakpoints', { source: { path: program }, breakpoints: lines.map((line) => ({ line })) });
  const start = process.hrtime.bigint();
  await c.request('configurationDone');
  await c.event('exited', 600000);
  const seconds = Number(process.hrtime.bigint() - start) / 1e9;
  const events = c.takeEvents('output').filter((e) => e.body.category === 'stdout').length;
  await c.request('disconnect', {});
  await c.close();
  console.log(`${label.padEnd(28)} ${seconds.toFixed(3)} s  ${(instructions / seconds / 1e6).toFixed(1).padStart(7)} million instructions/s  (${events} output events)`);
}

(async () => {
  await measure('no breakpoint', []);
  await measure('ten breakpoints, never hit', [12, 13, 14, 15, 16, 17, 18, 19, 20, 21]);
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
