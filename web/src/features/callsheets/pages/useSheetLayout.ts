// The layout a call sheet is drawn with: its stored one, or the default layout for a sheet not laid
// out yet, made once per sheet so its block ids (and a selection among them) stay put.
import { useMemo } from "react";

import { defaultCallsheetLayout, isLayoutEmpty, type CallsheetLayout } from "../model/layout";

export function useSheetLayout(callsheetId: string, stored: unknown): CallsheetLayout {
  const fallback = useMemo(() => ({ callsheetId, layout: defaultCallsheetLayout() }), [callsheetId]);
  return isLayoutEmpty(stored) ? fallback.layout : (stored as CallsheetLayout);
}
