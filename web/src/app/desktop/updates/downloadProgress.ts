// How far a download has come, from the updater's progress events, and the line that shows it.
import type { DownloadEvent } from "./updaterCommands";

export interface DownloadProgress {
  received: number;
  total: number | null;
  finished: boolean;
}

export const NO_PROGRESS: DownloadProgress = { received: 0, total: null, finished: false };

export function advance(progress: DownloadProgress, event: DownloadEvent): DownloadProgress {
  switch (event.event) {
    case "Started":
      return { received: 0, total: event.data.contentLength, finished: false };
    case "Progress":
      return { ...progress, received: progress.received + event.data.chunkLength };
    case "Finished":
      return { ...progress, finished: true };
  }
}

const UNITS = ["kilobyte", "megabyte", "gigabyte"] as const;

export function formatSize(bytes: number): string {
  if (bytes < 1000) return `${bytes} B`;
  let value = bytes / 1000;
  let unit = 0;
  while (value >= 1000 && unit < UNITS.length - 1) {
    value /= 1000;
    unit += 1;
  }
  return new Intl.NumberFormat("en", {
    style: "unit",
    unit: UNITS[unit],
    unitDisplay: "short",
    maximumFractionDigits: 1,
    minimumFractionDigits: 1,
  }).format(value);
}

/** The toast's second line while an update downloads and installs. */
export function progressText(progress: DownloadProgress): string {
  if (progress.finished) return "Installing…";
  if (progress.total === null || progress.total <= 0) return `${formatSize(progress.received)} received`;
  const percent = Math.min(100, Math.floor((progress.received / progress.total) * 100));
  return `${formatSize(progress.received)} of ${formatSize(progress.total)} (${percent}%)`;
}
