// Warms foliage textures off the main thread: the leaf integrals come from the raster worker one
// request at a time, and are uploaded a batch of rows per task turn so the page stays responsive.
// Stale work is recognised by its token and by the latest requested list, never by locking.
import type { FoliageMessage } from "../model/foliageMessages";
import type { FoliageJob } from "../model/foliageTexture";
import type { TextureBudget } from "../model/textureBudget";

export interface WorkerLike {
  postMessage(message: FoliageMessage): void;
  terminate(): void;
  onmessage: ((event: MessageEvent) => void) | null;
  onerror: ((event: ErrorEvent) => void) | null;
  onmessageerror: ((event: MessageEvent) => void) | null;
}

// The GPU side: textures of (width + 1) x (height + 1) entries, filled rows at a time.
export interface WarmTextures<T> {
  budget: TextureBudget<T>;
  create(width: number, height: number, mean: number): T;
  upload(texture: T, sat: Float32Array, firstRow: number, rows: number): void;
  release(texture: T): void;
}

export interface FoliageWorkerClient {
  // Replaces the wanted list; the client works through it in order, skipping cached textures.
  request(jobs: readonly FoliageJob[]): void;
  readonly available: boolean;
  dispose(): void;
}

const ROWS_PER_BATCH = 256;
const PAUSE_MS = 1000;

interface Reply {
  sat: Float32Array;
  mean: number;
  width: number;
  height: number;
}

const isRecord = (value: unknown): value is Record<string, unknown> => typeof value === "object" && value !== null;

function validReply(data: Record<string, unknown>, job: FoliageJob): Reply | null {
  const { sat, mean, width, height } = data;
  if ("error" in data || !(sat instanceof Float32Array) || sat.byteLength !== job.bytes) return null;
  if (width !== job.request.width || height !== job.request.height) return null;
  if (typeof mean !== "number" || !Number.isFinite(mean) || mean < 0 || mean > 1) return null;
  return { sat, mean, width, height };
}

export function createFoliageWorkerClient<T>(startWorker: () => WorkerLike, textures: WarmTextures<T>): FoliageWorkerClient {
  let wanted: readonly FoliageJob[] = [];
  let worker: WorkerLike | null = null;
  let token = 0;
  let pending: { token: number; job: FoliageJob } | null = null;
  let upload: { abandon: () => void } | null = null;
  let pauseTimer: ReturnType<typeof setTimeout> | null = null;
  let disposed = false;

  const stillWanted = (job: FoliageJob) => wanted.some((j) => j.key === job.key) && !textures.budget.has(job.key);

  function fail() {
    worker?.terminate();
    worker = null;
    pending = null;
    upload?.abandon();
    upload = null;
    if (disposed) return;
    pauseTimer = setTimeout(() => {
      pauseTimer = null;
      next();
    }, PAUSE_MS);
  }

  function next() {
    if (disposed || pauseTimer || pending || upload) return;
    const job = wanted.find((j) => !textures.budget.has(j.key));
    if (!job) return;
    try {
      worker ??= startWorker();
    } catch {
      fail();
      return;
    }
    worker.onmessage = (event) => receive(event.data);
    worker.onerror = fail;
    worker.onmessageerror = fail;
    token += 1;
    pending = { token, job };
    worker.postMessage({ token, request: job.request });
  }

  function receive(data: unknown) {
    if (!isRecord(data) || typeof data.token !== "number") return fail();
    if (!pending || data.token !== pending.token) return;
    const { job } = pending;
    pending = null;
    if (!stillWanted(job)) return next();
    const reply = validReply(data, job);
    if (!reply) return fail();
    startUpload(job, reply);
  }

  function startUpload(job: FoliageJob, reply: Reply) {
    textures.budget.makeRoom(job.bytes);
    const letGo = textures.budget.hold(job.bytes);
    let texture: T;
    try {
      texture = textures.create(reply.width, reply.height, reply.mean);
    } catch {
      letGo();
      return fail();
    }
    let timer: ReturnType<typeof setTimeout> | null = null;
    const abandon = () => {
      if (timer) clearTimeout(timer);
      letGo();
      textures.release(texture);
    };
    upload = { abandon };
    const rows = reply.height + 1;
    let row = 0;
    const batch = () => {
      timer = null;
      if (!stillWanted(job)) {
        abandon();
        upload = null;
        return next();
      }
      try {
        textures.upload(texture, reply.sat, row, Math.min(ROWS_PER_BATCH, rows - row));
      } catch {
        return fail();
      }
      row += ROWS_PER_BATCH;
      if (row < rows) {
        timer = setTimeout(batch, 0);
        return;
      }
      letGo();
      upload = null;
      textures.budget.add(job.key, texture, job.bytes);
      next();
    };
    batch();
  }

  return {
    request(jobs) {
      wanted = jobs;
      next();
    },
    get available() {
      return !disposed && pauseTimer === null;
    },
    dispose() {
      disposed = true;
      wanted = [];
      if (pauseTimer) clearTimeout(pauseTimer);
      pauseTimer = null;
      worker?.terminate();
      worker = null;
      pending = null;
      upload?.abandon();
      upload = null;
    },
  };
}
