// The layouts page's preview mode, read from and written to the address, replacing its entry.
import { useSearchParams } from "react-router-dom";

import { previewModeOf, toggledPreviewMode, withPreviewMode, type PreviewMode } from "../model/previewMode";

export function usePreviewMode() {
  const [search, setSearch] = useSearchParams();
  const mode = previewModeOf(search);
  const setMode = (next: PreviewMode) => setSearch(withPreviewMode(search, next), { replace: true });
  return { mode, setMode, toggle: (next: PreviewMode) => setMode(toggledPreviewMode(mode, next)) };
}
