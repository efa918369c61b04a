// Serves the built site on localhost for a look, as a static host would.
//
//   node web/serve.mjs DIR [PORT]
import {serveSite} from './tests/harness.mjs';

const [root, port = '8000'] = process.argv.slice(2);
if (!root) {
  console.error('usage: node web/serve.mjs DIR [PORT]');
  process.exit(2);
}
const site = await serveSite(root, Number(port));
console.log(`Steine is served at ${site.url} (Ctrl+C ends)`);
