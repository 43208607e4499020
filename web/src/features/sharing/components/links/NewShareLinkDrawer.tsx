// The top bar's "New share link": a drawer that lists the surfaces, then the chosen one's form.
import { useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { Drawer } from "@/components/primitives/Drawer";
import { SHARE_SURFACE_INFO, SHARE_SURFACES, type ShareLinkDraft, type ShareSurface } from "../../model/shareLinks";
import { ShareLinkForm } from "./ShareLinkForm";

export function NewShareLinkDrawer({
  open,
  projectId,
  onCreate,
  onClose,
}: {
  open: boolean;
  projectId: string;
  onCreate: (type: ShareSurface, draft: ShareLinkDraft) => Promise<boolean>;
  onClose: () => void;
}) {
  const [picked, setPicked] = useState<ShareSurface | null>(null);
  const close = () => {
    setPicked(null);
    onClose();
  };
  return (
    <Drawer open={open} onOpenChange={(next) => (next ? undefined : close())}>
      <Drawer.Content width={480}>
        <Drawer.Header>
          <Drawer.Title>New share link</Drawer.Title>
          <Drawer.Description>Pick a surface. The link is built from the project's current data.</Drawer.Description>
        </Drawer.Header>
        <Drawer.Body>
          {picked ? (
            <div className="flex flex-col" style={{ gap: 10 }}>
              <div>
                <Button size="sm" variant="ghost" leadingIcon={<Icon name="chevron-left" size="sm" />} onClick={() => setPicked(null)}>
                  All surfaces
                </Button>
              </div>
              <ShareLinkForm type={picked} projectId={projectId} onCreate={(draft) => onCreate(picked, draft)} onClose={close} />
            </div>
          ) : (
            <ul className="flex flex-col" style={{ gap: 8, margin: 0, padding: 0, listStyle: "none" }}>
              {SHARE_SURFACES.map((type) => {
                const info = SHARE_SURFACE_INFO[type];
                return (
                  <li key={type}>
                    <button
                      type="button"
                      onClick={() => setPicked(type)}
                      className="flex w-full items-center text-left"
                      style={{
                        gap: 10,
                        padding: 12,
                        border: "1px solid var(--border)",
                        borderRadius: 10,
                        background: "none",
                        cursor: "pointer",
                      }}
                    >
                      <Icon name={info.icon} size="sm" />
                      <span className="flex min-w-0 flex-1 flex-col">
                        <span style={{ fontSize: 13, fontWeight: 600 }}>{info.label}</span>
                        <span className="truncate" style={{ fontSize: 12, color: "var(--text-ter)" }}>
                          {info.description}
                        </span>
                      </span>
                      <Icon name="chevron-right" size="sm" />
                    </button>
                  </li>
                );
              })}
            </ul>
          )}
        </Drawer.Body>
      </Drawer.Content>
    </Drawer>
  );
}
