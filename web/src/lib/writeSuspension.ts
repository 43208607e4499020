// Write suspension: while it is on, every write the backend client would send becomes a no-op
// that resolves as an empty success, and reads go on as usual.

export type SuspensionSwitch = { readonly suspended: () => boolean };

export const NO_OP_RESULT = Object.freeze({ data: null, error: null, count: 0, status: 200, statusText: "OK" });
export const NO_OP_STORAGE_RESULT = Object.freeze({ data: null, error: null });

// A chain on which every method returns the chain itself and awaiting yields `result`.
export function noOpChain(result: object = NO_OP_RESULT): unknown {
  const settled = Promise.resolve(result);
  const chain: unknown = new Proxy(function noOp() {}, {
    get(_target, property) {
      if (property === "then") return settled.then.bind(settled);
      if (property === "catch") return settled.catch.bind(settled);
      if (property === "finally") return settled.finally.bind(settled);
      return () => chain;
    },
    apply() {
      return chain;
    },
  });
  return chain;
}

type Method = (...args: unknown[]) => unknown;
type AnyObject = Record<PropertyKey, unknown>;

function replaceMethods(target: AnyObject, names: readonly string[], gate: SuspensionSwitch, result: () => unknown): void {
  for (const name of names) {
    const original = target[name];
    if (typeof original !== "function") continue;
    target[name] = (...args: unknown[]) => (gate.suspended() ? result() : (original as Method).apply(target, args));
  }
}

const TABLE_WRITES = ["insert", "update", "upsert", "delete"] as const;
const OBJECT_WRITES = ["upload", "update", "uploadToSignedUrl", "move", "copy", "remove"] as const;
const BUCKET_WRITES = ["createBucket", "updateBucket", "emptyBucket", "deleteBucket"] as const;

// Wraps a builder factory (`from`, `rpc`, `schema`, a bucket's `from`) so its results are checked.
function wrapFactory(owner: AnyObject, name: string, wrapResult: (value: AnyObject, args: unknown[]) => unknown): void {
  const original = owner[name];
  if (typeof original !== "function") return;
  owner[name] = (...args: unknown[]) => wrapResult((original as Method).apply(owner, args) as AnyObject, args);
}

function wrapTableBuilder(builder: AnyObject, gate: SuspensionSwitch): AnyObject {
  replaceMethods(builder, TABLE_WRITES, gate, () => noOpChain());
  return builder;
}

// Database functions may write; only calls made read-only (`get`, or `head` for a count) run
// while writes are suspended.
function isReadOnlyCall(options: unknown): boolean {
  if (typeof options !== "object" || options === null) return false;
  const { get, head } = options as { get?: unknown; head?: unknown };
  return get === true || head === true;
}

function wrapQueryRoot(root: AnyObject, gate: SuspensionSwitch): void {
  wrapFactory(root, "from", (builder) => wrapTableBuilder(builder, gate));
  const rpc = root.rpc;
  if (typeof rpc === "function") {
    root.rpc = (...args: unknown[]) =>
      gate.suspended() && !isReadOnlyCall(args[2]) ? noOpChain() : (rpc as Method).apply(root, args);
  }
}

const WRAPPED = Symbol("reelmark.writeSuspension");

// Wraps the client's table, function and storage entry points once.
export function wrapClientWrites<T extends object>(client: T, gate: SuspensionSwitch): T {
  const root = client as unknown as AnyObject;
  if (root[WRAPPED]) return client;
  root[WRAPPED] = true;
  wrapQueryRoot(root, gate);
  wrapFactory(root, "schema", (scoped) => {
    wrapQueryRoot(scoped, gate);
    return scoped;
  });
  const storage = root.storage as AnyObject | undefined;
  if (storage) {
    replaceMethods(storage, BUCKET_WRITES, gate, () => Promise.resolve(NO_OP_STORAGE_RESULT));
    wrapFactory(storage, "from", (bucket) => {
      replaceMethods(bucket, OBJECT_WRITES, gate, () => Promise.resolve(NO_OP_STORAGE_RESULT));
      return bucket;
    });
  }
  return client;
}
