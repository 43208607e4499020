// Page toolbars fold the controls that do not fit into their "More" menu: a test reaches a
// control wherever the window's width has put it.

/** The control of the named toolbar, opening the toolbar's "More" menu when it is folded there. */
export async function toolbarControl(page, toolbar, role, options) {
  const bar = page.getByRole('toolbar', { name: toolbar });
  const inBar = bar.getByRole(role, options);
  const more = bar.getByRole('button', { name: 'More', exact: true });
  await inBar.or(more).first().waitFor();
  if ((await inBar.count()) > 0) return inBar;
  await more.click();
  return page.getByRole('group', { name: `More ${toolbar.toLowerCase()}` }).getByRole(role, options);
}

/** Closes the named toolbar's "More" menu when it is open. */
export async function closeToolbarMenu(page, toolbar) {
  const menu = page.getByRole('group', { name: `More ${toolbar.toLowerCase()}` });
  if ((await menu.count()) > 0) await page.keyboard.press('Escape');
  await menu.waitFor({ state: 'detached' });
}
