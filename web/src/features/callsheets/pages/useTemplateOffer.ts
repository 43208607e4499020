// The starter-template picker's state for one visit of a sheet: offered once on entry when the
// sheet is not laid out yet, reopened from the block library at will, and a preview shown in the
// sheet's place while it is open. Closing it either way marks it shown, so it does not come back
// by itself.
import { useEffect, useState } from "react";

import type { CallsheetLayout } from "../model/layout";

interface OfferState {
  callsheetId: string;
  open: boolean;
  shown: boolean;
  preview: CallsheetLayout | null;
}

const fresh = (callsheetId: string): OfferState => ({ callsheetId, open: false, shown: false, preview: null });

export interface TemplateOfferInput {
  callsheetId: string;
  isLoading: boolean;
  isLayoutEmpty: boolean;
  hasLayout: boolean;
  updateLayout: (layout: CallsheetLayout) => void;
  onApplied: () => void;
}

export function useTemplateOffer({ callsheetId, isLoading, isLayoutEmpty, hasLayout, updateLayout, onApplied }: TemplateOfferInput) {
  const [stored, setState] = useState(() => fresh(callsheetId));
  // Another sheet is another visit.
  const state = stored.callsheetId === callsheetId ? stored : fresh(callsheetId);
  if (state !== stored) setState(state);

  const offer = !isLoading && hasLayout && isLayoutEmpty && !state.shown && !state.open;
  useEffect(() => {
    if (offer) setState((current) => ({ ...current, open: true }));
  }, [offer]);

  const close = () => setState((current) => ({ ...current, open: false, shown: true, preview: null }));
  return {
    pickerOpen: state.open,
    preview: state.open ? state.preview : null,
    openPicker: () => setState((current) => ({ ...current, open: true })),
    onPreview: (layout: CallsheetLayout) => setState((current) => ({ ...current, preview: layout })),
    onCommit: (layout: CallsheetLayout) => {
      close();
      updateLayout(layout);
      onApplied();
    },
    onDismiss: close,
  };
}
