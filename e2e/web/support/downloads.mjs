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

// The file the top bar's Share popover exports from its Export tab, after `choose(page)` has picked
// what to export there: the saved file's path and the name the page gave it.
export async function exportedFromSharePanel(page, choose) {
  await page.getByRole('banner').getByRole('button', { name: 'Share', exact: true }).click();
  await page.getByRole('tab', { name: 'Export' }).click();
  await choose(page);
  const [download] = await Promise.all([
    page.waitForEvent('download'),
    page
      .getByRole('button', { name: /^Export/ })
      .last()
      .click(),
  ]);
  return { path: await savedDownload(download), name: download.suggestedFilename() };
}
