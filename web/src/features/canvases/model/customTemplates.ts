// The boards a user saved as templates, kept in this browser's storage. A damaged value reads as
// no templates, and entries without an id or content are left out.

export const CUSTOM_TEMPLATES_KEY = "reelmark-custom-templates";

export interface CustomTemplate {
  id: string;
  name: string;
  savedAt: string;
  content: Record<string, unknown>;
}

export const templateDismissalKey = (documentId: string) => `reelmark-template-chooser-dismissed:${documentId}`;

export function parseCustomTemplates(raw: string | null): CustomTemplate[] {
  if (!raw) return [];
  let parsed: unknown;
  try {
    parsed = JSON.parse(raw);
  } catch {
    return [];
  }
  if (!Array.isArray(parsed)) return [];
  return parsed
    .filter(
      (entry): entry is CustomTemplate =>
        !!entry &&
        typeof entry === "object" &&
        typeof (entry as CustomTemplate).id === "string" &&
        !!(entry as CustomTemplate).content &&
        typeof (entry as CustomTemplate).content === "object" &&
        Object.keys((entry as CustomTemplate).content).length > 0,
    )
    .map((entry) => ({ ...entry, name: typeof entry.name === "string" ? entry.name : "" }));
}

export const templateName = (typed: string) => typed.trim() || "Untitled template";

export interface Box {
  minX: number;
  minY: number;
  maxX: number;
  maxY: number;
}

/**
 * How far new shapes move right so that they sit 80 units right of what was there, or 0 when the
 * two boxes do not overlap.
 */
export function roomShift(added: Box | null, existing: Box | null): number {
  if (!added || !existing) return 0;
  const overlap = added.minX < existing.maxX && added.maxX > existing.minX && added.minY < existing.maxY && added.maxY > existing.minY;
  return overlap ? existing.maxX + 80 - added.minX : 0;
}
