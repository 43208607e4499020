// What the blocks of one open document need from around them: whose document it is.
import { createContext, useContext, type ReactNode } from "react";

export interface DocumentEditorContextValue {
  projectId: string | null;
  documentId: string;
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
