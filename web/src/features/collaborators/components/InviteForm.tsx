// The admin's invite form: a field with people suggestions, the role and page access to invite
// with, the invite button and the button that mints a shareable link.
import { useEffect, useRef, useState } from "react";

import { copyText } from "@/lib/util/clipboard";
import { buildInviteUrl } from "@/lib/host/host";
import { toast } from "@/lib/toast/toastStore";
import { supabase } from "@/lib/backend/supabase";
import { Avatar } from "@/components/primitives/Avatar/Avatar";
import { Button } from "@/components/primitives/Button/Button";
import { DropdownMenu, DropdownMenuContent, DropdownMenuTrigger } from "@/components/primitives/DropdownMenu";
import { Icon } from "@/components/icons/Icon";
import { accessLabel, permissionsForRole } from "../model/access";
import { chooseInvitePageLevel, chooseInviteRole, initialInviteDraft, inviteTarget, suggestionQuery } from "../model/inviteDraft";
import { COPY_FAILED_TEXT } from "../model/inviteMessages";
import type { CollaboratorMutations } from "../data/useCollaboratorMutations";
import { RoleMenu } from "./RoleMenu";

interface Suggestion {
  user_id: string;
  display_name: string | null;
  username: string | null;
  avatar_url: string | null;
}

const LOOKUP_DELAY_MS = 300;

type InviteActions = Pick<CollaboratorMutations, "invite" | "addByUsername" | "mintInviteLink">;

export function InviteForm({ invite, addByUsername, mintInviteLink }: InviteActions) {
  const [text, setText] = useState("");
  const [draft, setDraft] = useState(initialInviteDraft);
  const [suggestions, setSuggestions] = useState<Suggestion[]>([]);
  const picked = useRef(false);

  useEffect(() => {
    if (picked.current) {
      picked.current = false;
      return;
    }
    const query = suggestionQuery(text);
    if (!query) {
      setSuggestions([]);
      return;
    }
    let live = true;
    const timer = setTimeout(async () => {
      const { data, error } = await supabase.rpc("search_collaborator_profiles", { p_query: query });
      if (live) setSuggestions(error ? [] : ((data ?? []) as Suggestion[]));
    }, LOOKUP_DELAY_MS);
    return () => {
      live = false;
      clearTimeout(timer);
    };
  }, [text]);

  const pick = (suggestion: Suggestion) => {
    picked.current = true;
    setText(suggestion.username ? `@${suggestion.username}` : (suggestion.display_name ?? ""));
    setSuggestions([]);
  };

  const send = async () => {
    const target = inviteTarget(text);
    if (!target) return;
    const permissions = permissionsForRole(draft.role, draft.permissions);
    if (target.kind === "username") await addByUsername(target.username, draft.role, permissions);
    else await invite(target.email, draft.role, permissions);
    setText("");
    setSuggestions([]);
    setDraft((current) => ({ ...initialInviteDraft(), role: current.role }));
  };

  const mintLink = async () => {
    const link = await mintInviteLink(draft.role, permissionsForRole(draft.role, draft.permissions)).catch(() => null);
    if (!link?.token) return;
    const copied = await copyText(buildInviteUrl(link.token));
    toast(copied ? { title: "Invite link created and copied" } : { title: COPY_FAILED_TEXT, variant: "destructive" });
  };

  return (
    <div className="flex flex-col" style={{ gap: 8 }}>
      <div className="relative flex items-center" style={{ gap: 8 }}>
        <span className="relative flex flex-1 items-center">
          <span className="pointer-events-none absolute" style={{ left: 8, color: "var(--text-ter)", display: "inline-flex" }}>
            <Icon name="search" size="sm" />
          </span>
          <input
            aria-label="Search by username or email"
            placeholder="Search by Username or Email..."
            data-rk-mask="true"
            value={text}
            onChange={(event) => setText(event.target.value)}
            onKeyDown={(event) => (event.key === "Enter" ? void send() : undefined)}
            style={{
              width: "100%",
              height: 32,
              paddingLeft: 28,
              borderRadius: "var(--radius-md)",
              border: "1px solid var(--border-sub)",
              background: "var(--bg-elevated)",
            }}
          />
        </span>
        <DropdownMenu>
          <DropdownMenuTrigger asChild>
            <button
              type="button"
              aria-label="Invite role"
              className="flex items-center justify-between"
              style={{ width: 106, height: 32, fontSize: 13 }}
            >
              {accessLabel(draft.role, draft.permissions)}
              <Icon name="chevron-down" size="sm" />
            </button>
          </DropdownMenuTrigger>
          <DropdownMenuContent align="end">
            <RoleMenu
              role={draft.role}
              permissions={draft.permissions}
              onChooseRole={(role) => setDraft((current) => chooseInviteRole(current, role))}
              onChoosePageLevel={(key, level) => setDraft((current) => chooseInvitePageLevel(current, key, level))}
            />
          </DropdownMenuContent>
        </DropdownMenu>
        {suggestions.length > 0 ? (
          <ul
            role="listbox"
            aria-label="People"
            className="absolute"
            style={{
              top: 36,
              left: 0,
              right: 0,
              zIndex: 1,
              padding: 4,
              borderRadius: "var(--radius-md)",
              background: "var(--bg-elevated)",
              boxShadow: "var(--shadow-elevated)",
            }}
          >
            {suggestions.map((suggestion) => (
              <li key={suggestion.user_id} role="option" aria-selected={false}>
                <button
                  type="button"
                  onClick={() => pick(suggestion)}
                  className="flex w-full items-center text-left"
                  style={{ gap: 8, padding: 6 }}
                >
                  <Avatar id={suggestion.user_id} name={suggestion.display_name} avatarUrl={suggestion.avatar_url} size={24} />
                  <span>{suggestion.display_name || "Unnamed"}</span>
                  {suggestion.username ? <span style={{ color: "var(--text-ter)" }}>@{suggestion.username}</span> : null}
                </button>
              </li>
            ))}
          </ul>
        ) : null}
      </div>
      <div className="flex items-center" style={{ gap: 8 }}>
        <Button fullWidth disabled={!text.trim()} onClick={() => void send()}>
          Invite Collaborator
        </Button>
        <Button
          variant="secondary"
          aria-label="Create a shareable invite link with the selected role and access"
          title="Create a shareable invite link with the selected role and access"
          onClick={() => void mintLink()}
        >
          <Icon name="link" size="sm" />
        </Button>
      </div>
    </div>
  );
}
