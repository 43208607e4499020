import { useId } from "react";

/** The caller's id, else a page-unique one with the field kind's prefix ("rk-input-…"). */
export function useFieldId(kind: string, given: string | undefined): string {
  const generated = useId();
  return given ?? `rk-${kind}-${generated}`;
}
