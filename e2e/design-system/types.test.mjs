// The fixture's own files and its sections type-check against the page's code, so a section
// that passes a wrong property fails here rather than rendering something else.
import { execFile } from 'node:child_process';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { it } from 'node:test';

import { webRoot } from '../web/support/webPackages.mjs';

const run = promisify(execFile);

it('the fixture type-checks', async () => {
  await run(join(webRoot, 'node_modules/.bin/tsc'), ['--noEmit', '-p', join(import.meta.dirname, 'tsconfig.json')], { cwd: webRoot }).catch(
    (error) => {
      throw new Error(`type errors in the design-system fixture:\n${error.stdout}${error.stderr}`);
    },
  );
});
