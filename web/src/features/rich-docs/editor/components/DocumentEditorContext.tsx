// What the blocks of one open document need from around them: whose document it is, and the
// share auth of a share-link guest (null for members).
import { createContext, useContext, type ReactNode } from "react";

import type { GuestDocumentAuth } from "@/lib/storage/guestDocumentAssets";

export interface DocumentEditorContextValue {
  projectId: string | null;
  documentId: string;
  guestAuth: GuestDocumentAuth | null;
}

const Context = createContext<DocumentEditorContextValue | null>(null);

export function DocumentEditorProvider({ value, children }: { value: DocumentEditorContextValue; children: ReactNode }) {
  return <Context.Provider value={value}>{children}</Context.Provider>;
}

export function useDocumentEditorContext(): DocumentEditorContextValue {
  const value = useContext(Context);
  if (!value) throw new Error("useDocumentEditorContext must be used inside <DocumentEditorProvider>.");
  return value;
}
