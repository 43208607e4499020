// What the top bars of pages that import a list with AI share: the page's breadcrumb, and on a
// phone round AI import and create buttons with the page's count. The desktop's actions are the
// page's own.
import { useEffect } from "react";

import { useBarControls } from "@/components/frame/BarControls";
import { usePageBreadcrumb, type BreadcrumbSegment } from "@/components/frame/TopbarBreadcrumb";
import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { CreateButton } from "@/features/projects/components/CreateButton";

export interface ImportPageBarOptions {
  /** A module constant, so the breadcrumb is set once. */
  trail: readonly BreadcrumbSegment[];
  isMobile: boolean;
  count: number;
  createLabel: string;
  onCreate(): void;
  onImport(): void;
}

export function useImportPageBar({ trail, isMobile, count, createLabel, onCreate, onImport }: ImportPageBarOptions) {
  usePageBreadcrumb(trail);
  const { setMobileActions, setMobileCount } = useBarControls();
  useEffect(() => {
    if (!isMobile) return;
    setMobileActions(
      <div className="flex items-center gap-2">
        <Button
          variant="ai"
          size="icon-circle"
          aria-label="AI import"
          onClick={onImport}
          leadingIcon={<Icon name="sparkles" size="sm" />}
        />
        <CreateButton label={createLabel} iconOnly onClick={onCreate} />
      </div>,
    );
    setMobileCount(count);
    return () => {
      setMobileActions(null);
      setMobileCount(null);
    };
  }, [count, createLabel, isMobile, onCreate, onImport, setMobileActions, setMobileCount]);
}
