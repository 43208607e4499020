import { clsx, type ClassValue } from "clsx";
import { extendTailwindMerge } from "tailwind-merge";

/** The type roles, in order; each has a text-, leading- and tracking- token. */
export const TYPE_ROLES = [
  "hero",
  "page-title",
  "heading",
  "section",
  "body-lg",
  "body",
  "label",
  "caption",
  "micro",
  "micro-sm",
  "code",
  "overline-lg",
  "overline",
  "overline-sm",
] as const;

export type TypeRole = (typeof TYPE_ROLES)[number];

// Without this, `text-caption` would read as a colour and survive next to `text-sm`.
const mergeClasses = extendTailwindMerge({
  extend: {
    classGroups: {
      "font-size": [{ text: [...TYPE_ROLES] }],
      leading: [{ leading: [...TYPE_ROLES] }],
      tracking: [{ tracking: [...TYPE_ROLES] }],
    },
  },
});

/** Joins class names (strings, conditional objects, nested lists); a later utility class wins. */
export function cn(...inputs: ClassValue[]): string {
  return mergeClasses(clsx(inputs));
}
