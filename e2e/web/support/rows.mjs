// Small helpers of the browser tests that read rows through the backend client.
import assert from 'node:assert/strict';

// The data of a backend client answer, failing the test with its error's message, led by `what`
// the test was doing when that is given.
export const ok = (result, what) => {
  const message = result.error?.message;
  assert.equal(result.error, null, what ? `${what}: ${message}` : message);
  return result.data;
};

// The id of the row `client` inserts into `table`; a refused insert fails the test naming the table.
export const insertedId = async (client, table, row) =>
  ok(await client.from(table).insert(row).select('id').single(), `inserting into ${table}`).id;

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
