// One file per project in the application data folder's `snapshots` folder, holding the project's
// cached server data as last seen on this machine. Reads and writes never fail their caller: a
// missing, damaged or unwritable snapshot only means the project opens without it.
import type { QueryKey } from "@tanstack/react-query";

import { desktopBridge } from "./desktopBridge";

const SNAPSHOT_FOLDER = "snapshots";

export interface SnapshotQuery {
  queryKey: QueryKey;
  data: unknown;
}

export interface ProjectSnapshotData {
  projectId: string;
  queries: SnapshotQuery[];
}

export interface ProjectSnapshot {
  savedAt: number;
  data: ProjectSnapshotData;
}

export function projectSnapshotKey(projectId: string): string {
  return `project-${projectId.replace(/[^A-Za-z0-9_-]/g, "_")}`;
}

// Relative paths lie in the application data folder.
function snapshotPath(key: string): string {
  return `${SNAPSHOT_FOLDER}/${key}.json`;
}

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

// Keeps the entries that can seed a query: a key array and some data.
function snapshotQueries(value: unknown): SnapshotQuery[] {
  if (!Array.isArray(value)) return [];
  return value.flatMap((entry: unknown) =>
    isRecord(entry) && Array.isArray(entry.queryKey) && entry.data !== undefined
      ? [{ queryKey: entry.queryKey as QueryKey, data: entry.data }]
      : [],
  );
}

function parseProjectSnapshot(text: string): ProjectSnapshot | null {
  let parsed: unknown;
  try {
    parsed = JSON.parse(text);
  } catch {
    return null;
  }
  if (!isRecord(parsed) || typeof parsed.savedAt !== "number" || !Number.isFinite(parsed.savedAt)) return null;
  const data = isRecord(parsed.data) ? parsed.data : {};
  const projectId = typeof data.projectId === "string" ? data.projectId : "";
  return { savedAt: parsed.savedAt, data: { projectId, queries: snapshotQueries(data.queries) } };
}

export async function readProjectSnapshot(key: string): Promise<ProjectSnapshot | null> {
  const bridge = desktopBridge();
  if (bridge === null) return null;
  try {
    const path = snapshotPath(key);
    if ((await bridge.invoke("plugin:fs|exists", { path })) !== true) return null;
    const text = await bridge.invoke("plugin:fs|read_text_file", { path });
    return typeof text === "string" ? parseProjectSnapshot(text) : null;
  } catch (error) {
    console.warn("[ProjectSnapshot] reading the snapshot failed:", error);
    return null;
  }
}

export async function writeProjectSnapshot(key: string, snapshot: ProjectSnapshot): Promise<void> {
  const bridge = desktopBridge();
  if (bridge === null) return;
  try {
    const text = JSON.stringify(snapshot);
    await bridge.invoke("plugin:fs|mkdir", { path: SNAPSHOT_FOLDER, options: { recursive: true } });
    await bridge.invoke("plugin:fs|write_text_file", { path: snapshotPath(key), data: text });
  } catch (error) {
    console.warn("[ProjectSnapshot] writing the snapshot failed:", error);
  }
}
