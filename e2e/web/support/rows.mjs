// Small helpers of the browser tests that read rows through the backend client.
import assert from 'node:assert/strict';

// The data of a backend client answer, failing the test with its error's message.
export const ok = (result) => {
  assert.equal(result.error, null, result.error?.message);
  return result.data;
};

// Reads again every 200 ms for up to a minute until `check` holds for what `read` gives.
export async function eventually(read, check, what) {
  const deadline = Date.now() + 60_000;
  for (;;) {
    const value = await read();
    if (check(value)) return value;
    if (Date.now() > deadline) assert.fail(`${what} never happened: ${JSON.stringify(value)}`);
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
}
