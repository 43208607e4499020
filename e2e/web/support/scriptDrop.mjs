// Drops a text file on the script page as a drag from the desktop would.
export async function dropScriptFile(page, name, text) {
  const transfer = await page.evaluateHandle(
    ({ name, text }) => {
      const data = new DataTransfer();
      data.items.add(new File([text], name, { type: 'text/plain' }));
      return data;
    },
    { name, text },
  );
  const target = page.getByTestId('script-workspace');
  await target.dispatchEvent('dragenter', { dataTransfer: transfer });
  await page.getByText('Drop your script here').waitFor();
  await target.dispatchEvent('dragover', { dataTransfer: transfer });
  await target.dispatchEvent('drop', { dataTransfer: transfer });
}
