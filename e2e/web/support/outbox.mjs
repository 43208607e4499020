// Reads the backend's outbox: the newest message to an address, with its code and link (sign-in
// mail) or its join link (invitations); what a message does not carry is undefined.
import { readdir, readFile } from 'node:fs/promises';
import { join } from 'node:path';

// Waits up to ten seconds for the (skip + 1)-th message to the address.
export async function mailTo(backend, address, { skip = 0 } = {}) {
  const outbox = join(backend.dataDir, 'outbox');
  for (let attempt = 0; attempt < 100; attempt += 1) {
    const names = (await readdir(outbox).catch(() => [])).filter((name) => name.endsWith('.eml')).sort();
    const found = [];
    for (const name of names) {
      const text = await readFile(join(outbox, name), 'utf8');
      if (text.includes(`\r\nTo: ${address}\r\n`)) found.push(text);
    }
    if (found.length > skip) {
      const text = found.at(-1);
      return {
        text,
        code: text.match(/Your code: (\d{6})/)?.[1],
        link: text.match(/^(http\S+\/auth\/v1\/verify\?\S+)$/m)?.[1],
        inviteLink: text.match(/^(http\S+\/invite\/[0-9a-f]{64})\r?$/m)?.[1],
      };
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  throw new Error(`no mail to ${address} in ${outbox}`);
}
