// The classic toast list as React state, with the store's actions.
import { useSyncExternalStore } from "react";

import { dismissToast, getToasts, subscribeToasts, toast } from "./toastStore";

export function useToast() {
  const toasts = useSyncExternalStore(subscribeToasts, getToasts, getToasts);
  return { toasts, toast, dismiss: dismissToast };
}
