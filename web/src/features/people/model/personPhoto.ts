// Where a person's photo is kept and which files may become one.
import type { PersonKind } from "./peopleRows";

export const PERSON_PHOTO_MAX_BYTES = 5_242_880;
export const PERSON_PHOTO_ACCEPT = "image/jpeg,image/png,image/webp";
export const PHOTO_TOO_LARGE = "Photo must be 5 MB or smaller.";

const EXTENSIONS = [".jpg", ".jpeg", ".png", ".webp"];
const TYPES = ["image/jpeg", "image/jpg", "image/png", "image/webp"];

/** Why the file cannot be a photo, or null when it can: name, then type, then size. */
export function photoRefusal(file: { name: string; type: string; size: number }): string | null {
  const dot = file.name.lastIndexOf(".");
  const extension = dot < 0 ? "" : file.name.slice(dot).toLowerCase();
  if (!EXTENSIONS.includes(extension)) return "Use a JPEG, PNG, or WebP image.";
  if (!TYPES.includes(file.type)) return "Invalid image type.";
  if (file.size > PERSON_PHOTO_MAX_BYTES) return PHOTO_TOO_LARGE;
  return null;
}

/** The stored extension: WebP when the prepared image is, ".jpeg" for ".jpg", else the file's own. */
export function photoExtension(originalName: string, preparedType: string): string {
  if (preparedType === "image/webp") return ".webp";
  const dot = originalName.lastIndexOf(".");
  const extension = dot < 0 ? "" : originalName.slice(dot).toLowerCase();
  return extension === ".jpg" ? ".jpeg" : extension;
}

export const photoPath = (projectId: string, kind: PersonKind, personId: string, extension: string) =>
  `project/${projectId}/documents/people/${kind}/${personId}/photo${extension}`;

/** The letters an avatar without a picture shows: "?" for no name, the first letter of one word, else those of the first and last words. */
export function personAvatarInitials(name: string | null | undefined): string {
  const words = (name ?? "").trim().split(/\s+/).filter(Boolean);
  const first = (word: string | undefined) => String.fromCodePoint(word?.codePointAt(0) ?? 0).toUpperCase();
  if (words.length === 0) return "?";
  return words.length === 1 ? first(words[0]) : first(words[0]) + first(words.at(-1));
}
