// The project's own values of each free-value field, gathered from its shots. The answer stays
// the same object while the values stay the same, so a change to a shot that brings no new value
// leaves the rows' services, and so every row, as they were.
import { useMemo } from "react";

import type { Shot } from "../data/shotlistRows";
import { FREE_VALUE_FIELDS, projectValues, type FreeValueField } from "../model/shotOptionLists";

export function useProjectFieldValues(shots: readonly Shot[]): Record<FreeValueField, string[]> {
  const values = useMemo(
    () =>
      Object.fromEntries(
        FREE_VALUE_FIELDS.map((field) => [field, projectValues(shots as unknown as Record<string, unknown>[], field)]),
      ) as Record<FreeValueField, string[]>,
    [shots],
  );
  const signature = JSON.stringify(values);
  // eslint-disable-next-line react-hooks/exhaustive-deps -- the same values keep the same object
  return useMemo(() => values, [signature]);
}
