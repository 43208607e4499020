// The store behind the classic toast: one list for the page, outside the component tree. It
// holds at most one toast; a dismissed toast closes at once and leaves the list later.

export interface ToastAction {
  label: string;
  onClick: () => void;
}

export interface ToastFields {
  title?: string;
  description?: string;
  variant?: "default" | "destructive";
  action?: ToastAction;
  // How long the view shows the toast before it closes itself, in milliseconds.
  duration?: number;
}

export interface ToastItem extends ToastFields {
  id: string;
  open: boolean;
  onOpenChange: (open: boolean) => void;
}

export interface ToastHandle {
  id: string;
  dismiss: () => void;
  update: (fields: ToastFields) => void;
}

export const TOAST_LIMIT = 1;
export const TOAST_REMOVE_DELAY_MS = 1_000_000;

type Listener = (toasts: readonly ToastItem[]) => void;

let toasts: readonly ToastItem[] = [];
const listeners = new Set<Listener>();
const removalTimers = new Map<string, ReturnType<typeof setTimeout>>();
let counter = 0;

function nextId(): string {
  counter = counter >= Number.MAX_SAFE_INTEGER ? 0 : counter + 1;
  return String(counter);
}

function publish(next: readonly ToastItem[]): void {
  toasts = next;
  for (const listener of listeners) listener(toasts);
}

function remove(id?: string): void {
  publish(id === undefined ? [] : toasts.filter((item) => item.id !== id));
}

function scheduleRemoval(id: string): void {
  if (removalTimers.has(id)) return;
  removalTimers.set(
    id,
    setTimeout(() => {
      removalTimers.delete(id);
      remove(id);
    }, TOAST_REMOVE_DELAY_MS),
  );
}

export function dismissToast(id?: string): void {
  for (const item of toasts) {
    if (id === undefined || item.id === id) scheduleRemoval(item.id);
  }
  publish(toasts.map((item) => (id === undefined || item.id === id ? { ...item, open: false } : item)));
}

function updateToast(id: string, fields: ToastFields): void {
  publish(toasts.map((item) => (item.id === id ? { ...item, ...fields } : item)));
}

export function toast(fields: ToastFields): ToastHandle {
  const id = nextId();
  const item: ToastItem = {
    ...fields,
    id,
    open: true,
    onOpenChange: (open) => {
      if (!open) dismissToast(id);
    },
  };
  publish([item, ...toasts].slice(0, TOAST_LIMIT));
  return { id, dismiss: () => dismissToast(id), update: (next) => updateToast(id, next) };
}

export function getToasts(): readonly ToastItem[] {
  return toasts;
}

export function subscribeToasts(listener: Listener): () => void {
  listeners.add(listener);
  return () => {
    listeners.delete(listener);
  };
}
