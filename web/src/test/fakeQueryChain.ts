// A stand-in for the backend client's table and function calls: every chained call is recorded,
// and the awaited answer comes from the test's `answer` (given the table or function name and the
// operations chained). Writes are kept in `writes`.
export type FakeAnswer = { data: unknown; error: { message: string } | null };

const OPERATIONS = [
  "select",
  "eq",
  "neq",
  "in",
  "or",
  "not",
  "is",
  "order",
  "limit",
  "single",
  "maybeSingle",
  "update",
  "insert",
  "upsert",
  "delete",
];
const WRITES = new Set(["update", "insert", "upsert", "delete"]);

export function fakeQueryChain() {
  const state = {
    answer: (() => ({ data: null, error: null })) as (name: string, ops: string[]) => FakeAnswer,
    writes: [] as string[][],
  };
  const call = (name: string) => {
    const ops: string[] = [];
    const chain: Record<string, unknown> = {
      then: (done: (value: FakeAnswer) => unknown, fail?: (reason: unknown) => unknown) => {
        if (ops.some((op) => WRITES.has(op))) state.writes.push([name, ...ops]);
        return Promise.resolve(state.answer(name, ops)).then(done, fail);
      },
    };
    for (const op of OPERATIONS) {
      chain[op] = () => {
        ops.push(op);
        return chain;
      };
    }
    return chain;
  };
  return { state, client: { from: call, rpc: call } };
}
