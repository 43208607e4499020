// Request bodies sent to the sync service share one budget of bytes in flight: requests wait in
// one first-in, first-out line and the head goes when nothing is in flight or its body still
// fits, so the browser never holds more than the budget of upload bodies at once.

export const IN_FLIGHT_BUDGET_BYTES = 32 * 1024 * 1024;

export const UPLOAD_ABORTED = "UploadAborted";

export function uploadAbortedError(): Error {
  const error = new Error("Upload cancelled.");
  error.name = UPLOAD_ABORTED;
  return error;
}

export function isUploadAborted(error: unknown): boolean {
  return error instanceof Error && (error.name === UPLOAD_ABORTED || error.name === "AbortError");
}

interface Waiting {
  bytes: number;
  start: () => void;
}

const line: Waiting[] = [];
let inFlight = 0;
let running = 0;

/** Bytes now counted against the budget. */
export function inFlightUploadByteCount(): number {
  return inFlight;
}

function admit(): void {
  while (line.length) {
    const head = line[0]!;
    if (running > 0 && inFlight + head.bytes > IN_FLIGHT_BUDGET_BYTES) return;
    line.shift();
    inFlight += head.bytes;
    running += 1;
    head.start();
  }
}

/** Runs `send` once `bytes` fit the budget (or nothing else is in flight), then frees them. */
export function withinBudget<T>(bytes: number, signal: AbortSignal | undefined, send: () => Promise<T>): Promise<T> {
  return new Promise<T>((resolve, reject) => {
    if (signal?.aborted) {
      reject(uploadAbortedError());
      return;
    }
    const waiting: Waiting = {
      bytes,
      start: () => {
        signal?.removeEventListener("abort", leave);
        send()
          .then(resolve, reject)
          .finally(() => {
            inFlight -= bytes;
            running -= 1;
            admit();
          });
      },
    };
    // A request cancelled while it waits leaves the line without having been sent.
    const leave = () => {
      const at = line.indexOf(waiting);
      if (at < 0) return;
      line.splice(at, 1);
      reject(uploadAbortedError());
      admit();
    };
    signal?.addEventListener("abort", leave, { once: true });
    line.push(waiting);
    admit();
  });
}

export interface PostReply {
  ok: boolean;
  status: number;
  text: string;
}

export interface PostOptions {
  headers: Record<string, string>;
  signal?: AbortSignal;
  onProgress?: (loaded: number, total: number) => void;
}

/** A POST with upload progress; rejects with the network, time-out and cancellation texts. */
export function postWithProgress(url: string, body: Blob, { headers, signal, onProgress }: PostOptions): Promise<PostReply> {
  return new Promise((resolve, reject) => {
    if (signal?.aborted) {
      reject(uploadAbortedError());
      return;
    }
    const request = new XMLHttpRequest();
    request.open("POST", url);
    for (const [name, value] of Object.entries(headers)) request.setRequestHeader(name, value);
    request.upload.onprogress = (event) => {
      if (event.lengthComputable) onProgress?.(event.loaded, event.total);
    };
    const abort = () => request.abort();
    signal?.addEventListener("abort", abort, { once: true });
    const settle = (outcome: () => void) => {
      signal?.removeEventListener("abort", abort);
      outcome();
    };
    request.onload = () =>
      settle(() => resolve({ ok: request.status >= 200 && request.status < 300, status: request.status, text: request.responseText }));
    request.onerror = () => settle(() => reject(new Error("Upload failed: the network request could not be completed.")));
    request.ontimeout = () => settle(() => reject(new Error("Upload failed: the request timed out.")));
    request.onabort = () => settle(() => reject(uploadAbortedError()));
    request.send(body);
  });
}

/** `postWithProgress` through the budget. */
export function budgetedPost(url: string, body: Blob, options: PostOptions): Promise<PostReply> {
  return withinBudget(body.size, options.signal, () => postWithProgress(url, body, options));
}
