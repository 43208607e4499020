// In-page notices that documents were deleted or moved into a project, for views that hold them
// open (the desktop tabs). A failing listener never keeps the others from hearing the change.
export interface DocumentLifecycleEvent {
  type: "deleted" | "moved";
  ids: readonly string[];
  projectId?: string;
}

type Listener = (change: DocumentLifecycleEvent) => void;

const listeners = new Set<Listener>();

export function onDocumentLifecycle(listener: Listener): () => void {
  listeners.add(listener);
  return () => {
    listeners.delete(listener);
  };
}

export function emitDocumentLifecycle(change: DocumentLifecycleEvent): void {
  if (change.ids.length === 0) return;
  for (const listener of [...listeners]) {
    try {
      listener(change);
    } catch {
      // One view's failure to follow the change must not hide it from the others.
    }
  }
}
