// The share guest's menu: who they appear as, renaming themselves in this browser, and leaving.
import { useState, type KeyboardEvent } from "react";
import { useNavigate } from "react-router-dom";

import { DropdownMenu, DropdownMenuContent, DropdownMenuItem, DropdownMenuTrigger } from "@/components/primitives/DropdownMenu";
import { DEFAULT_GUEST_COLOR, DEFAULT_GUEST_NAME, getGuestColor, getGuestName, setGuestName, shownGuestName } from "../data/guestIdentity";
import { guestLandingPath } from "../model/shareUrls";

function Dot({ color }: { color: string }) {
  return <span aria-hidden style={{ width: 10, height: 10, borderRadius: 999, background: color, flexShrink: 0 }} />;
}

export function GuestIdentityMenu({ token }: { token: string }) {
  const navigate = useNavigate();
  const [name, setName] = useState(() => shownGuestName(getGuestName()));
  const [draft, setDraft] = useState<string | null>(null);
  const color = getGuestColor() || DEFAULT_GUEST_COLOR;

  const save = () => {
    if (draft === null) return;
    const next = draft.trim() || DEFAULT_GUEST_NAME;
    setGuestName(next);
    setName(next);
    setDraft(null);
  };
  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key === "Enter") save();
    else if (event.key === "Escape") setDraft(null);
  };

  if (draft !== null) {
    return (
      <span className="inline-flex items-center" style={{ gap: 6 }}>
        <Dot color={color} />
        <input
          autoFocus
          aria-label="Your name"
          placeholder="Your name"
          value={draft}
          onChange={(event) => setDraft(event.target.value)}
          onKeyDown={onKeyDown}
          onBlur={save}
          style={{
            width: 140,
            height: 28,
            padding: "0 8px",
            fontSize: 13,
            borderRadius: "var(--radius-sm)",
            border: "1px solid var(--border-sub)",
          }}
        />
      </span>
    );
  }
  return (
    <DropdownMenu>
      <DropdownMenuTrigger asChild>
        <button
          type="button"
          className="inline-flex items-center hover:bg-[var(--bg-hover)]"
          style={{ gap: 6, height: 28, padding: "0 8px", borderRadius: "var(--radius-sm)", fontSize: 13, color: "var(--text-pri)" }}
        >
          <Dot color={color} />
          <span className="truncate" style={{ maxWidth: 160 }}>
            {name}
          </span>
        </button>
      </DropdownMenuTrigger>
      <DropdownMenuContent align="end">
        <DropdownMenuItem onSelect={() => setDraft(name)}>Edit name</DropdownMenuItem>
        <DropdownMenuItem destructive onSelect={() => navigate(guestLandingPath(token))}>
          Leave session
        </DropdownMenuItem>
      </DropdownMenuContent>
    </DropdownMenu>
  );
}
