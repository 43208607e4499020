// Reading a schedule link's answer and the public page's display rules.
import type { ScheduleExportDay } from "./scheduleExport";

export interface SharedScheduleCopy {
  snapshot: {
    project?: { name?: string | null } | null;
    detailLevel?: string;
    days?: ScheduleExportDay[];
    branding?: { logo_url?: string | null; primary_color?: string | null; font_family?: string | null; name?: string | null } | null;
  };
  project_title: string | null;
  shared_at: string | null;
  created_at: string | null;
}

/** The answer of get_shared_schedule, or null when the link shows nothing. */
export function readSharedSchedule(data: unknown): SharedScheduleCopy | null {
  if (!data || typeof data !== "object") return null;
  const answer = data as Partial<SharedScheduleCopy>;
  if (!answer.snapshot || typeof answer.snapshot !== "object") return null;
  return {
    snapshot: answer.snapshot,
    project_title: answer.project_title ?? null,
    shared_at: answer.shared_at ?? null,
    created_at: answer.created_at ?? null,
  };
}

export const EN_DASH = "–";

export function shownValue(value: unknown): string {
  if (value === null || value === undefined) return EN_DASH;
  const text = String(value).trim();
  return text === "" || text === "null" ? EN_DASH : text;
}

export function shownDuration(minutes: number | null | undefined): string {
  if (!minutes || minutes <= 0) return EN_DASH;
  const hours = Math.floor(minutes / 60);
  const rest = minutes % 60;
  if (hours === 0) return `${rest}m`;
  return rest === 0 ? `${hours}h` : `${hours}h ${rest}m`;
}

export function shownPages(eighths: number | null | undefined): string {
  if (!eighths || eighths <= 0) return EN_DASH;
  const whole = Math.floor(eighths / 8);
  const rest = eighths % 8;
  if (rest === 0) return String(whole);
  return whole === 0 ? `${rest}/8` : `${whole} ${rest}/8`;
}

export function shownDate(text: string | null | undefined): string {
  if (!text) return EN_DASH;
  const match = /^(\d{4})-(\d{2})-(\d{2})$/.exec(text);
  if (!match) return text;
  const date = new Date(Number(match[1]), Number(match[2]) - 1, Number(match[3]));
  return date.toLocaleDateString("en-US", { weekday: "short", month: "short", day: "numeric", year: "numeric" });
}

export function sharedSubtitle(dayCount: number, detailLevel: string | undefined): string {
  const level = detailLevel === "detailed" ? "Detailed" : "Compact";
  return dayCount > 1 ? `Shooting Schedule · ${dayCount} Days · ${level}` : `Shooting Schedule · ${level}`;
}
