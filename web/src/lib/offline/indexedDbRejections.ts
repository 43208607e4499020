// The browser's IndexedDB failing under a collaborative document's local copy is expected noise:
// while someone listens for it, such rejections are handled by them and reported as warnings.
import { errorReportingClient } from "../errors/errorReportingClient";

const INDEXED_DB_ERROR_NAMES = [
  "UnknownError",
  "TransactionInactiveError",
  "InvalidStateError",
  "InvalidAccessError",
  "QuotaExceededError",
  "ConstraintError",
  "DataError",
  "DataCloneError",
  "NotFoundError",
  "NotReadableError",
  "ReadOnlyError",
  "TimeoutError",
  "VersionError",
];
const INDEXED_DB_MESSAGE = new RegExp(`^(?:${INDEXED_DB_ERROR_NAMES.join("|")}):\\s`);

export type IndexedDbRejectionHandler = (reason: Error) => void;

const handlers = new Set<IndexedDbRejectionHandler>();
const noted = new Set<string>();
let failed = false;

export function isIndexedDbErrorMessage(message: string): boolean {
  return INDEXED_DB_MESSAGE.test(message);
}

export function hasIndexedDbFailed(): boolean {
  return failed;
}

export function isListeningForIndexedDb(): boolean {
  return handlers.size > 0;
}

export function noteIndexedDbWarning(error: unknown): void {
  const message = error instanceof Error ? error.message : String(error);
  if (noted.has(message)) return;
  noted.add(message);
  errorReportingClient.use("breadcrumb", (sentry) =>
    sentry.addBreadcrumb({
      category: "indexeddb",
      level: "warning",
      message,
      data: { subsystem: "collaborative-document-local-store" },
    }),
  );
}

function onUnhandledRejection(event: PromiseRejectionEvent): void {
  const reason: unknown = event.reason;
  if (!(reason instanceof Error) || !isIndexedDbErrorMessage(reason.message)) return;
  event.preventDefault();
  failed = true;
  noteIndexedDbWarning(reason);
  for (const handler of [...handlers]) handler(reason);
}

export function onIndexedDbRejection(handler: IndexedDbRejectionHandler): () => void {
  if (handlers.size === 0) window.addEventListener("unhandledrejection", onUnhandledRejection);
  handlers.add(handler);
  return () => {
    if (!handlers.delete(handler)) return;
    if (handlers.size === 0) window.removeEventListener("unhandledrejection", onUnhandledRejection);
  };
}
