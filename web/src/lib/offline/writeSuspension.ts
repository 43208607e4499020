// Write suspension: writes that belong to a suspended scope (the preset sandbox's project) become
// no-ops that resolve as an empty success, and reads go on as usual. The suspension is held per
// scope and counted, so a real project open beside a sandbox keeps writing, and one of several
// mounted sandboxes going away does not lift it for the others. A write is judged by the values
// it carries (payload, filters, function arguments, storage paths) when it is sent; a write that
// names no suspended scope reaches the backend, so no real write is ever reported as done unsent.

export interface SuspensionGate {
  /** Whether a write carrying these values is to be suspended. */
  readonly suspends: (values: readonly unknown[]) => boolean;
}

export const NO_OP_RESULT = Object.freeze({ data: null, error: null, count: 0, status: 200, statusText: "OK" });
export const NO_OP_STORAGE_RESULT = Object.freeze({ data: null, error: null });

// --- The registry of suspended scopes -------------------------------------------------------

const holds = new Map<string, number>();

/** Suspends the writes of one scope until the returned release is called (once counts once). */
export function suspendWrites(scope: string): () => void {
  holds.set(scope, (holds.get(scope) ?? 0) + 1);
  let released = false;
  return () => {
    if (released) return;
    released = true;
    const left = (holds.get(scope) ?? 1) - 1;
    if (left > 0) holds.set(scope, left);
    else holds.delete(scope);
  };
}

export function isScopeSuspended(scope: string): boolean {
  return holds.has(scope);
}

// Payloads whose write was meant to reach the backend although their content names a suspended
// scope (the user's own preset, saved from inside the sandbox, may mention the sandbox project).
const passedThrough = new WeakSet<object>();

/** Marks a payload so the write that carries it is never suspended; returns the payload. */
export function passThroughSuspension<T extends object>(payload: T): T {
  passedThrough.add(payload);
  return payload;
}

// A text names a scope when it is the scope or one of its tokens: storage paths ("<id>/a.png")
// and filter texts ("project_id.eq.<id>", "(a,b)") carry ids between separators.
function textNames(text: string, scope: string): boolean {
  return text === scope || (text.includes(scope) && text.split(/[\s/,().=:]+/).includes(scope));
}

const MAX_DEPTH = 6;

function namesSuspendedScope(value: unknown, depth: number): boolean {
  if (typeof value === "string") {
    for (const scope of holds.keys()) if (textNames(value, scope)) return true;
    return false;
  }
  if (depth >= MAX_DEPTH || typeof value !== "object" || value === null) return false;
  if (passedThrough.has(value)) return false;
  if (typeof Blob !== "undefined" && value instanceof Blob) return false;
  if (value instanceof ArrayBuffer || ArrayBuffer.isView(value)) return false;
  const members = Array.isArray(value) ? value : Object.values(value as Record<string, unknown>);
  return members.some((member) => namesSuspendedScope(member, depth + 1));
}

/** The page's gate: suspends a write that names any scope currently suspended. */
export const scopedSuspension: SuspensionGate = {
  suspends: (values) => holds.size > 0 && values.some((value) => namesSuspendedScope(value, 0)),
};

// --- Wrapping the backend client ------------------------------------------------------------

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
type Step = readonly [property: PropertyKey, args: unknown[]];

// A write chain that records its calls (filters, select, single…) and decides when it is awaited:
// suspended, it yields the empty success; otherwise the recorded calls run on the real builder.
function deferredWrite(start: () => unknown, startArgs: unknown[], gate: SuspensionGate, steps: readonly Step[] = []): unknown {
  let outcome: Promise<unknown> | undefined;
  const settle = (): Promise<unknown> => {
    outcome ??= (() => {
      const values = [...startArgs, ...steps.flatMap(([, args]) => args)];
      if (gate.suspends(values)) return Promise.resolve(NO_OP_RESULT);
      let builder = start() as AnyObject;
      for (const [property, args] of steps) builder = (builder[property] as Method).apply(builder, args) as AnyObject;
      return Promise.resolve(builder as unknown as PromiseLike<unknown>);
    })();
    return outcome;
  };
  return new Proxy(function deferred() {}, {
    get(_target, property) {
      if (property === "then") return (ok?: (v: unknown) => unknown, fail?: (e: unknown) => unknown) => settle().then(ok, fail);
      if (property === "catch") return (fail?: (e: unknown) => unknown) => settle().catch(fail);
      if (property === "finally") return (done?: () => void) => settle().finally(done);
      return (...args: unknown[]) => deferredWrite(start, startArgs, gate, [...steps, [property, args]]);
    },
  });
}

const TABLE_WRITES = ["insert", "update", "upsert", "delete"] as const;
const OBJECT_WRITES = ["upload", "update", "uploadToSignedUrl", "move", "copy", "remove"] as const;
const BUCKET_WRITES = ["createBucket", "updateBucket", "emptyBucket", "deleteBucket"] as const;

// Wraps a builder factory (`from`, `schema`, a bucket's `from`) so its results are checked.
function wrapFactory(owner: AnyObject, name: string, wrapResult: (value: AnyObject, args: unknown[]) => unknown): void {
  const original = owner[name];
  if (typeof original !== "function") return;
  owner[name] = (...args: unknown[]) => wrapResult((original as Method).apply(owner, args) as AnyObject, args);
}

function wrapTableBuilder(builder: AnyObject, table: unknown[], gate: SuspensionGate): AnyObject {
  for (const name of TABLE_WRITES) {
    const original = builder[name];
    if (typeof original !== "function") continue;
    builder[name] = (...args: unknown[]) => deferredWrite(() => (original as Method).apply(builder, args), [...table, ...args], gate);
  }
  return builder;
}

// Storage writes are plain promises: judged by their arguments (paths, bucket ids) at call time.
function wrapStorageWrites(target: AnyObject, names: readonly string[], context: unknown[], gate: SuspensionGate): void {
  for (const name of names) {
    const original = target[name];
    if (typeof original !== "function") continue;
    target[name] = (...args: unknown[]) =>
      gate.suspends([...context, ...args]) ? Promise.resolve(NO_OP_STORAGE_RESULT) : (original as Method).apply(target, args);
  }
}

// Database functions may write; only calls made read-only (`get`, or `head` for a count) always run.
function isReadOnlyCall(options: unknown): boolean {
  if (typeof options !== "object" || options === null) return false;
  const { get, head } = options as { get?: unknown; head?: unknown };
  return get === true || head === true;
}

function wrapQueryRoot(root: AnyObject, gate: SuspensionGate): void {
  wrapFactory(root, "from", (builder, args) => wrapTableBuilder(builder, args, gate));
  const rpc = root.rpc;
  if (typeof rpc === "function") {
    root.rpc = (...args: unknown[]) =>
      isReadOnlyCall(args[2])
        ? (rpc as Method).apply(root, args)
        : deferredWrite(() => (rpc as Method).apply(root, args), args.slice(0, 2), gate);
  }
}

const WRAPPED = Symbol("reelmark.writeSuspension");

// Wraps the client's table, function and storage entry points once.
export function wrapClientWrites<T extends object>(client: T, gate: SuspensionGate): T {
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
    wrapStorageWrites(storage, BUCKET_WRITES, [], gate);
    wrapFactory(storage, "from", (bucket, args) => {
      wrapStorageWrites(bucket, OBJECT_WRITES, args, gate);
      return bucket;
    });
  }
  return client;
}
