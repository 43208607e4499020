// Undo scopes: pages register what Ctrl/Cmd+Z and Shift+Z or Y undo and redo; the scope of the
// highest priority that accepts the key ends the search and keeps the browser's own action away.
import { createContext, useContext, useEffect, useMemo, useRef, type ReactNode } from "react";

export interface UndoScope {
  undo: () => boolean;
  redo: () => boolean;
  priority?: number;
}

export interface UndoScopes {
  registerScope: (id: string, scope: UndoScope) => () => void;
}

const UndoScopesContext = createContext<UndoScopes | null>(null);

export function undoKind(event: Pick<KeyboardEvent, "key" | "metaKey" | "ctrlKey" | "shiftKey">): "undo" | "redo" | null {
  if (!event.metaKey && !event.ctrlKey) return null;
  const key = event.key.toLowerCase();
  if (key === "z") return event.shiftKey ? "redo" : "undo";
  if (key === "y") return "redo";
  return null;
}

export function GlobalUndoProvider({ children }: { children: ReactNode }) {
  const scopes = useRef(new Map<string, UndoScope>());

  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (event.defaultPrevented) return;
      const kind = undoKind(event);
      if (!kind) return;
      const ordered = [...scopes.current.values()].sort((a, b) => (b.priority ?? 0) - (a.priority ?? 0));
      if (ordered.some((scope) => scope[kind]())) event.preventDefault();
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, []);

  const value = useMemo<UndoScopes>(
    () => ({
      registerScope: (id, scope) => {
        scopes.current.set(id, scope);
        return () => {
          if (scopes.current.get(id) === scope) scopes.current.delete(id);
        };
      },
    }),
    [],
  );
  return <UndoScopesContext.Provider value={value}>{children}</UndoScopesContext.Provider>;
}

/** The nearest undo registry, or null outside any provider. */
export function useUndoScopes(): UndoScopes | null {
  return useContext(UndoScopesContext);
}
