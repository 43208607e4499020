// A download's file, read the same way from a browser of the test's own and from the run's shared
// browser (whose files stay on its side: `download.path()` is refused there).
import { mkdtemp } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

// The download saved under a fresh temporary folder; its path.
export async function savedDownload(download) {
  const path = join(await mkdtemp(join(tmpdir(), 'reelmark-download-')), download.suggestedFilename());
  await download.saveAs(path);
  return path;
}
