// The frame of a share guest's document page: the application top bar without the sidebar, the
// sign-up invitation in its centre, the document's title on the left and the guest's menu on the right.
import { createContext, useContext, useEffect, useMemo, useState, type ReactNode } from "react";

import { Logo } from "@/components/icons/Logo";
import { Button } from "@/components/primitives/Button";
import { BarControlsProvider, useBarControls } from "@/components/frame/BarControls";
import { useStandaloneShell } from "@/components/frame/standaloneShell";
import { GuestIdentityMenu } from "./GuestIdentityMenu";
import { GuestSignUpPill } from "./GuestSignUpPill";

interface GuestShellValue {
  setDocTitle: (title: string) => void;
}

const GuestShellContext = createContext<GuestShellValue>({ setDocTitle: () => {} });

export function useGuestShell(): GuestShellValue {
  return useContext(GuestShellContext);
}

export interface GuestShellProps {
  token: string;
  /** The help panel; "Get help" shows it, and its `close` hides it again. */
  renderHelp?: (close: () => void) => ReactNode;
  children: ReactNode;
}

function GuestBar({ token, title, onHelp }: { token: string; title: string; onHelp?: () => void }) {
  const { setControls, setPrimaryAction } = useBarControls();
  const { TopBar } = useStandaloneShell();
  useEffect(() => {
    setControls(
      <span className="flex min-w-0 items-center" style={{ gap: 8 }}>
        <Logo variant="icon" className="h-5 w-5" />
        <span className="truncate" style={{ fontWeight: 500, color: "var(--text-pri)" }}>
          {title}
        </span>
      </span>,
    );
    setPrimaryAction(
      <span className="flex items-center" style={{ gap: 8 }}>
        {onHelp ? (
          <Button size="chip" variant="ghost" onClick={onHelp}>
            Get help
          </Button>
        ) : null}
        <GuestIdentityMenu token={token} />
      </span>,
    );
  }, [setControls, setPrimaryAction, title, token, onHelp]);
  return <TopBar hostsSidebar={false} centerSlot={<GuestSignUpPill />} />;
}

export function GuestShell({ token, renderHelp, children }: GuestShellProps) {
  const [title, setDocTitle] = useState("");
  const [helpOpen, setHelpOpen] = useState(false);
  const value = useMemo(() => ({ setDocTitle }), []);
  return (
    <GuestShellContext.Provider value={value}>
      <BarControlsProvider>
        <div style={{ position: "fixed", inset: 0, display: "flex", flexDirection: "column", background: "var(--bg-body)" }}>
          <GuestBar token={token} title={title} onHelp={renderHelp ? () => setHelpOpen(true) : undefined} />
          <div style={{ flex: 1, minHeight: 0, position: "relative", display: "flex" }}>
            <main style={{ flex: 1, minWidth: 0, position: "relative" }}>{children}</main>
            {renderHelp && helpOpen ? renderHelp(() => setHelpOpen(false)) : null}
          </div>
        </div>
      </BarControlsProvider>
    </GuestShellContext.Provider>
  );
}
