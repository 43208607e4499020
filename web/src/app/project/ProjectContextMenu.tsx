// The right-click menu of a project's pages: search, a way to any page, the settings, then what
// the page on show adds. Editable targets keep the platform's own menu; phones get no menu.
import { useMemo, useState, type ReactNode } from "react";
import { useNavigate, useParams } from "react-router-dom";

import {
  ContextMenu,
  ContextMenuContent,
  ContextMenuItem,
  ContextMenuSeparator,
  ContextMenuSub,
  ContextMenuSubContent,
  ContextMenuSubTrigger,
  ContextMenuTrigger,
} from "@/components/primitives/ContextMenu";
import { ProjectContextMenuContext, type ProjectContextMenuItem } from "@/components/frame/projectContextMenu";
import { Icon } from "@/components/icons/Icon";
import { useOpenProjectSettings } from "@/features/projects/settings/components/useOpenProjectSettings";
import { usePageFlags } from "@/lib/flags/featureFlags";
import { useIsMobile } from "@/lib/host/useIsMobile";
import { keepsBrowserMenu } from "../providers/useContextMenuSuppression";
import { contextPageEntries } from "./projectContextPages";
import { useProjectAccess } from "./projectAccess";

const MENU_WIDTH = 224;

// What the project search listens for: Cmd+K on the page.
function openProjectSearch(): void {
  document.body.dispatchEvent(new KeyboardEvent("keydown", { key: "k", metaKey: true, bubbles: true, cancelable: true }));
}

function GoToMenu({ projectId }: { projectId: string }) {
  const navigate = useNavigate();
  const { isVisible } = usePageFlags();
  const access = useProjectAccess(projectId);
  const permissions = access.status === "ready" && !access.isOwner ? access.permissions : null;
  return (
    <ContextMenuSub>
      <ContextMenuSubTrigger>
        <Icon name="compass" size="sm" />
        Go to
      </ContextMenuSubTrigger>
      <ContextMenuSubContent>
        {contextPageEntries(projectId, isVisible, permissions).map((page) => (
          <ContextMenuItem key={page.id} disabled={page.locked} onSelect={() => navigate(page.href)}>
            <Icon name={page.icon} size="sm" />
            {page.label}
            {page.locked ? (
              <span style={{ marginLeft: "auto", display: "inline-flex" }}>
                <Icon name="lock" size="xs" aria-label="No access" />
              </span>
            ) : null}
          </ContextMenuItem>
        ))}
      </ContextMenuSubContent>
    </ContextMenuSub>
  );
}

function ProjectMenuContent({ projectId, pageItems }: { projectId: string; pageItems: readonly ProjectContextMenuItem[] }) {
  const openSettings = useOpenProjectSettings(projectId);
  return (
    <ContextMenuContent style={{ width: MENU_WIDTH, minWidth: MENU_WIDTH }}>
      <ContextMenuItem onSelect={openProjectSearch}>
        <Icon name="search" size="sm" />
        Search project
      </ContextMenuItem>
      <GoToMenu projectId={projectId} />
      <ContextMenuItem onSelect={openSettings}>
        <Icon name="settings" size="sm" />
        Project settings
      </ContextMenuItem>
      {pageItems.length > 0 ? <ContextMenuSeparator /> : null}
      {pageItems.map((item) => [
        item.separatorBefore ? <ContextMenuSeparator key={`${item.key}-separator`} /> : null,
        <ContextMenuItem key={item.key} destructive={item.destructive} onSelect={item.onSelect}>
          <Icon name={item.icon} size="sm" />
          {item.label}
        </ContextMenuItem>,
      ])}
    </ContextMenuContent>
  );
}

export function ProjectContextMenuProvider({ children }: { children: ReactNode }) {
  const { id = "" } = useParams();
  const mobile = useIsMobile();
  const [menuItems, setMenuItems] = useState<readonly ProjectContextMenuItem[]>([]);
  // Decided as the pointer or the menu key goes down, before the menu event arrives, so that an
  // editable target's menu event passes untouched to the platform.
  const [platformMenu, setPlatformMenu] = useState(false);
  const value = useMemo(() => ({ menuItems, setMenuItems }), [menuItems]);

  // A phone turns the menu off rather than leaving the trigger out, so the pages stay mounted
  // when the window crosses the phone width.
  return (
    <ProjectContextMenuContext.Provider value={value}>
      <ContextMenu>
        <ContextMenuTrigger asChild disabled={mobile || platformMenu}>
          <div
            data-testid="project-context-area"
            style={{ display: "contents" }}
            onPointerDownCapture={(event) => setPlatformMenu(keepsBrowserMenu(event.target))}
            onKeyDownCapture={(event) => setPlatformMenu(keepsBrowserMenu(event.target))}
          >
            {children}
          </div>
        </ContextMenuTrigger>
        {mobile ? null : <ProjectMenuContent projectId={id} pageItems={menuItems} />}
      </ContextMenu>
    </ProjectContextMenuContext.Provider>
  );
}
