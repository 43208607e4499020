// The native host's commands: window events named "reelmark:<command>" with their data in the
// event's detail. A detail of the wrong shape makes no command.
import type { ThemeChoice, ThemeVariant } from "../appearance/ThemePreference";

export const WORKSPACE_DOC_TYPES = ["richdoc", "beatboard", "whiteboard", "diagram", "slides", "script"] as const;
export type WorkspaceDocType = (typeof WORKSPACE_DOC_TYPES)[number];

export type NativeCommand =
  | { kind: "navigate"; path: string }
  | { kind: "theme"; scheme: ThemeChoice | null; variant: ThemeVariant | null }
  | { kind: "open-search" }
  | { kind: "open-chat" }
  | { kind: "logout" }
  | { kind: "create"; target: { kind: "project" } | { kind: "document"; docType: WorkspaceDocType } }
  | { kind: "rename" }
  | { kind: "project-settings" }
  | { kind: "search"; requestId: number; query: string; projectId: string | null };

export const NATIVE_COMMAND_EVENTS = [
  "reelmark:navigate",
  "reelmark:theme",
  "reelmark:open-search",
  "reelmark:open-chat",
  "reelmark:logout",
  "reelmark:create",
  "reelmark:rename",
  "reelmark:project-settings",
  "reelmark:search",
] as const;
export type NativeCommandEvent = (typeof NATIVE_COMMAND_EVENTS)[number];

function record(detail: unknown): Record<string, unknown> {
  return typeof detail === "object" && detail !== null ? (detail as Record<string, unknown>) : {};
}

const asScheme = (value: unknown): ThemeChoice | null => (value === "light" || value === "dark" || value === "system" ? value : null);
const asVariant = (value: unknown): ThemeVariant | null => (value === "warm" || value === "cold" ? value : null);
const isDocType = (value: unknown): value is WorkspaceDocType =>
  typeof value === "string" && (WORKSPACE_DOC_TYPES as readonly string[]).includes(value);

export function parseNativeCommand(event: NativeCommandEvent, detail: unknown): NativeCommand | null {
  const data = record(detail);
  switch (event) {
    case "reelmark:navigate":
      return typeof data.path === "string" && data.path.startsWith("/") ? { kind: "navigate", path: data.path } : null;
    case "reelmark:theme": {
      const scheme = asScheme(data.scheme);
      const variant = asVariant(data.variant);
      return scheme || variant ? { kind: "theme", scheme, variant } : null;
    }
    case "reelmark:open-search":
      return { kind: "open-search" };
    case "reelmark:open-chat":
      return { kind: "open-chat" };
    case "reelmark:logout":
      return { kind: "logout" };
    case "reelmark:create":
      if (data.kind === "project") return { kind: "create", target: { kind: "project" } };
      if (data.kind === "document" && isDocType(data.docType)) {
        return { kind: "create", target: { kind: "document", docType: data.docType } };
      }
      return null;
    case "reelmark:rename":
      return { kind: "rename" };
    case "reelmark:project-settings":
      return { kind: "project-settings" };
    case "reelmark:search":
      if (typeof data.requestId !== "number" || !Number.isFinite(data.requestId) || typeof data.query !== "string") return null;
      return {
        kind: "search",
        requestId: data.requestId,
        query: data.query,
        projectId: typeof data.projectId === "string" ? data.projectId : null,
      };
  }
}
