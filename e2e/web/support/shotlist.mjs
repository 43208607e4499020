// Shot list helpers shared by the browser tests of the shot list page.

// The local flag override that draws the configurable table instead of the classic one.
export const UNIFIED_TABLE = { 'ff:shotlist-table-redesign': 'true' };

// Picks a shot ID style in the display options and closes them again.
export async function chooseShotIdStyle(page, label) {
  await page.getByTitle('Display options').click();
  await page.getByRole('button', { name: 'Shot ID Style' }).click();
  await page.getByRole('radio', { name: label }).click();
  await page.keyboard.press('Escape');
}
