// A call sheet row and a published version row, as the page reads and writes them.
import type { CallsheetSnapshot } from "./snapshot";

export type CallsheetStatus = "draft" | "published" | "completed";

export interface Callsheet {
  id: string;
  project_id: string;
  shoot_day_id: string | null;
  title: string;
  status: CallsheetStatus | string;
  general_call_time: string | null;
  location_name: string | null;
  address: string | null;
  lat: number | null;
  lon: number | null;
  notes: string | null;
  layout: unknown;
  departments: unknown[];
  created_at: string;
  updated_at: string;
}

export interface CallsheetVersion {
  id: string;
  callsheet_id: string;
  version_number: number;
  snapshot: CallsheetSnapshot | Record<string, unknown>;
  published_by: string | null;
  published_at: string;
}

export const CALLSHEET_WRITABLE_KEYS = [
  "title",
  "status",
  "shoot_day_id",
  "general_call_time",
  "location_name",
  "address",
  "lat",
  "lon",
  "notes",
  "layout",
  "departments",
] as const;

export type CallsheetInput = Partial<Pick<Callsheet, (typeof CALLSHEET_WRITABLE_KEYS)[number]>>;

export const UNTITLED_CALLSHEET = "Untitled Callsheet";
