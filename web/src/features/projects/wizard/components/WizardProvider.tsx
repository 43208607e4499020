// Whether the new-project wizard is open, and the dashboard folder a project created in it goes to.
// The application menu, the shortcut, the sidebar and the pages open it; one host draws it.
import { createContext, useCallback, useContext, useMemo, useState, type ReactNode } from "react";

export interface WizardState {
  wizardOpen: boolean;
  wizardFolderId: string | null;
  openWizard(folderId?: string | null): void;
  closeWizard(): void;
}

const WizardContext = createContext<WizardState | null>(null);

export function WizardProvider({ children }: { children: ReactNode }) {
  const [wizard, setWizard] = useState<{ open: boolean; folderId: string | null }>({ open: false, folderId: null });
  const openWizard = useCallback((folderId?: string | null) => setWizard({ open: true, folderId: folderId ?? null }), []);
  const closeWizard = useCallback(() => setWizard({ open: false, folderId: null }), []);
  const value = useMemo(
    () => ({ wizardOpen: wizard.open, wizardFolderId: wizard.folderId, openWizard, closeWizard }),
    [wizard, openWizard, closeWizard],
  );
  return <WizardContext.Provider value={value}>{children}</WizardContext.Provider>;
}

export function useWizard(): WizardState {
  const wizard = useContext(WizardContext);
  if (!wizard) throw new Error("useWizard must be inside WizardProvider");
  return wizard;
}
