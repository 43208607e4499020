// The audit samples of dialogs, drawers, popovers, menus, hover cards and tooltips.
import { useState, type CSSProperties } from "react";

import { Icon } from "@/components/icons/Icon";
import { AlertDialog } from "@/components/primitives/AlertDialog";
import { Button } from "@/components/primitives/Button";
import {
  ContextMenu,
  ContextMenuCheckboxItem,
  ContextMenuContent,
  ContextMenuItem,
  ContextMenuLabel,
  ContextMenuSeparator,
  ContextMenuShortcut,
  ContextMenuSub,
  ContextMenuSubContent,
  ContextMenuSubTrigger,
  ContextMenuTrigger,
} from "@/components/primitives/ContextMenu";
import { Drawer, type DrawerPlacement } from "@/components/primitives/Drawer";
import {
  DropdownMenu,
  DropdownMenuCheckboxItem,
  DropdownMenuContent,
  DropdownMenuItem,
  DropdownMenuLabel,
  DropdownMenuRadioGroup,
  DropdownMenuRadioItem,
  DropdownMenuSeparator,
  DropdownMenuShortcut,
  DropdownMenuSub,
  DropdownMenuSubContent,
  DropdownMenuSubTrigger,
  DropdownMenuTrigger,
} from "@/components/primitives/DropdownMenu";
import { HoverCard, HoverCardContent, HoverCardTrigger } from "@/components/primitives/HoverCard";
import {
  Menubar,
  MenubarCheckboxItem,
  MenubarContent,
  MenubarItem,
  MenubarMenu,
  MenubarSeparator,
  MenubarShortcut,
  MenubarSub,
  MenubarSubContent,
  MenubarSubTrigger,
  MenubarTrigger,
} from "@/components/primitives/Menubar";
import { Modal, type ModalSize } from "@/components/primitives/Modal";
import { MorePopover } from "@/components/primitives/MorePopover";
import { Popover, PopoverContent, PopoverTrigger } from "@/components/primitives/Popover";
import { LabeledTooltip, Tooltip, TooltipContent, TooltipTrigger } from "@/components/primitives/Tooltip";
import {
  UiAlertDialog,
  UiAlertDialogAction,
  UiAlertDialogCancel,
  UiAlertDialogContent,
  UiAlertDialogDescription,
  UiAlertDialogFooter,
  UiAlertDialogHeader,
  UiAlertDialogTitle,
  UiAlertDialogTrigger,
} from "@/components/ui/alert-dialog";
import { UiContextMenu, UiContextMenuContent, UiContextMenuItem, UiContextMenuTrigger } from "@/components/ui/context-menu";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle, DialogTrigger } from "@/components/ui/dialog";
import {
  UiDrawer,
  UiDrawerClose,
  UiDrawerContent,
  UiDrawerDescription,
  UiDrawerFooter,
  UiDrawerHeader,
  UiDrawerTitle,
  UiDrawerTrigger,
} from "@/components/ui/drawer";
import {
  UiDropdownMenu,
  UiDropdownMenuContent,
  UiDropdownMenuItem,
  UiDropdownMenuLabel,
  UiDropdownMenuSeparator,
  UiDropdownMenuTrigger,
} from "@/components/ui/dropdown-menu";
import { UiHoverCard, UiHoverCardContent, UiHoverCardTrigger } from "@/components/ui/hover-card";
import { UiPopover, UiPopoverContent, UiPopoverTrigger } from "@/components/ui/popover";
import { Sheet, SheetContent, SheetDescription, SheetHeader, SheetTitle, SheetTrigger } from "@/components/ui/sheet";
import { UiTooltip, UiTooltipContent, UiTooltipTrigger } from "@/components/ui/tooltip";
import { SampleRow } from "../SectionFrame";

const MODAL_SIZES: ReadonlyArray<readonly [ModalSize, string]> = [
  ["sm", "400px"],
  ["md", "560px"],
  ["lg", "800px"],
  ["xl", "1100px"],
];
const PLACEMENTS: readonly DrawerPlacement[] = ["right", "left", "bottom"];

function PrimitiveModal({ size, width }: { size: ModalSize; width: string }) {
  return (
    <Modal>
      <Modal.Trigger asChild>
        <Button variant={size === "xl" ? "primary" : "secondary"} size="sm">
          Primitive Modal ({size})
        </Button>
      </Modal.Trigger>
      <Modal.Content
        size={size}
        title={`components/primitives/Modal: ${size}`}
        description={`Slot-composed modal. Target width: ${width}`}
        footer={
          <>
            <Modal.Close asChild>
              <Button variant="ghost">Cancel</Button>
            </Modal.Close>
            <Button variant="primary">Save changes</Button>
          </>
        }
      >
        Blurred backdrop, a 200 ms fade and scale, focus kept inside while open, and Header, Body and Footer slots.
      </Modal.Content>
    </Modal>
  );
}

function PrimitiveDrawer({ placement }: { placement: DrawerPlacement }) {
  return (
    <Drawer>
      <Drawer.Trigger asChild>
        <Button variant="secondary" size="sm">
          Primitive Drawer ({placement})
        </Button>
      </Drawer.Trigger>
      <Drawer.Content placement={placement}>
        <Drawer.Header>
          <Drawer.Title>components/primitives/Drawer: {placement}</Drawer.Title>
          <Drawer.Description>A dialog drawer placed {placement}, sliding in over 280 ms.</Drawer.Description>
        </Drawer.Header>
        <Drawer.Body>
          The drawer body scrolls on its own and shares the modal backdrop; the bottom placement replaces a separate sheet primitive.
        </Drawer.Body>
      </Drawer.Content>
    </Drawer>
  );
}

function PrimitiveAlert({
  title,
  description,
  body,
  action,
  primary,
}: {
  title: string;
  description: string;
  body: string;
  action: string;
  primary?: boolean;
}) {
  const [open, setOpen] = useState(false);
  return (
    <AlertDialog open={open} onOpenChange={setOpen}>
      <AlertDialog.Trigger asChild>
        <Button variant={primary ? "secondary" : "destructive"} size="sm">
          {primary ? "Primitive AlertDialog: override" : "Primitive AlertDialog: destructive"}
        </Button>
      </AlertDialog.Trigger>
      <AlertDialog.Content size={primary ? "md" : "sm"}>
        <AlertDialog.Header>
          <AlertDialog.Title>{title}</AlertDialog.Title>
          <AlertDialog.Description>{description}</AlertDialog.Description>
        </AlertDialog.Header>
        <AlertDialog.Body>{body}</AlertDialog.Body>
        <AlertDialog.Footer>
          <AlertDialog.Cancel>Cancel</AlertDialog.Cancel>
          <AlertDialog.Action variant={primary ? "primary" : undefined}>{action}</AlertDialog.Action>
        </AlertDialog.Footer>
      </AlertDialog.Content>
    </AlertDialog>
  );
}

export function ModalSamples() {
  return (
    <SampleRow>
      <Dialog>
        <DialogTrigger asChild>
          <Button variant="secondary" size="sm">
            Open Dialog
          </Button>
        </DialogTrigger>
        <DialogContent>
          <DialogHeader>
            <DialogTitle>components/ui/dialog</DialogTitle>
            <DialogDescription>Dismiss by clicking outside or pressing Escape.</DialogDescription>
          </DialogHeader>
          <div>Dialog body content goes here.</div>
          <DialogFooter>
            <Button variant="secondary">Cancel</Button>
            <Button variant="primary">Confirm</Button>
          </DialogFooter>
        </DialogContent>
      </Dialog>
      <UiAlertDialog>
        <UiAlertDialogTrigger asChild>
          <Button variant="destructive" size="sm">
            Alert Dialog
          </Button>
        </UiAlertDialogTrigger>
        <UiAlertDialogContent>
          <UiAlertDialogHeader>
            <UiAlertDialogTitle>components/ui/alert-dialog</UiAlertDialogTitle>
            <UiAlertDialogDescription>Destructive action confirmation. Cannot be dismissed by clicking outside.</UiAlertDialogDescription>
          </UiAlertDialogHeader>
          <UiAlertDialogFooter>
            <UiAlertDialogCancel>Cancel</UiAlertDialogCancel>
            <UiAlertDialogAction>Delete</UiAlertDialogAction>
          </UiAlertDialogFooter>
        </UiAlertDialogContent>
      </UiAlertDialog>
      <Sheet>
        <SheetTrigger asChild>
          <Button variant="secondary" size="sm">
            Open Sheet
          </Button>
        </SheetTrigger>
        <SheetContent>
          <SheetHeader>
            <SheetTitle>components/ui/sheet</SheetTitle>
            <SheetDescription>Slides in from the side. Used for detail panels.</SheetDescription>
          </SheetHeader>
          <div>Sheet body content.</div>
        </SheetContent>
      </Sheet>
      <UiDrawer>
        <UiDrawerTrigger asChild>
          <Button variant="secondary" size="sm">
            Open Drawer
          </Button>
        </UiDrawerTrigger>
        <UiDrawerContent>
          <UiDrawerHeader>
            <UiDrawerTitle>components/ui/drawer</UiDrawerTitle>
            <UiDrawerDescription>Slides up from the bottom. Mobile-optimised.</UiDrawerDescription>
          </UiDrawerHeader>
          <div>Drawer body content.</div>
          <UiDrawerFooter>
            <UiDrawerClose asChild>
              <Button variant="secondary">Close</Button>
            </UiDrawerClose>
          </UiDrawerFooter>
        </UiDrawerContent>
      </UiDrawer>
      {MODAL_SIZES.map(([size, width]) => (
        <PrimitiveModal key={size} size={size} width={width} />
      ))}
      <PrimitiveAlert
        title="Delete project?"
        description="A destructive Action and a secondary Cancel by default."
        body="This cannot be dismissed by clicking outside. Choose an explicit action to continue."
        action="Delete"
      />
      <PrimitiveAlert
        primary
        title="Publish version?"
        description="The Action is overridden to the primary variant for a non-destructive confirmation."
        body="The default remains destructive unless the caller passes a variant override."
        action="Publish"
      />
      {PLACEMENTS.map((placement) => (
        <PrimitiveDrawer key={placement} placement={placement} />
      ))}
    </SampleRow>
  );
}

const DASHED: CSSProperties = {
  padding: "12px 16px",
  border: "1px dashed var(--border)",
  borderRadius: "var(--radius-md)",
  fontSize: 12,
  color: "var(--text-sec)",
};

export function PopoverSamples() {
  const [grid, setGrid] = useState(true);
  const [density, setDensity] = useState("comfortable");
  const [snap, setSnap] = useState(true);
  const [rulers, setRulers] = useState(false);
  const [sidebar, setSidebar] = useState(true);
  return (
    <>
      <SampleRow label="Classic (components/ui)">
        <UiPopover>
          <UiPopoverTrigger asChild>
            <Button variant="secondary" size="sm">
              components/ui/popover
            </Button>
          </UiPopoverTrigger>
          <UiPopoverContent>Popover content. Dismiss by clicking outside.</UiPopoverContent>
        </UiPopover>
        <UiDropdownMenu>
          <UiDropdownMenuTrigger asChild>
            <Button variant="secondary" size="sm">
              components/ui/dropdown-menu
            </Button>
          </UiDropdownMenuTrigger>
          <UiDropdownMenuContent>
            <UiDropdownMenuLabel>Actions</UiDropdownMenuLabel>
            <UiDropdownMenuSeparator />
            <UiDropdownMenuItem>Edit</UiDropdownMenuItem>
            <UiDropdownMenuItem>Duplicate</UiDropdownMenuItem>
            <UiDropdownMenuItem>Archive</UiDropdownMenuItem>
            <UiDropdownMenuSeparator />
            <UiDropdownMenuItem style={{ color: "var(--text-destructive)" }}>Delete</UiDropdownMenuItem>
          </UiDropdownMenuContent>
        </UiDropdownMenu>
        <UiContextMenu>
          <UiContextMenuTrigger asChild>
            <div style={DASHED}>Right-click (ui/context-menu)</div>
          </UiContextMenuTrigger>
          <UiContextMenuContent>
            <UiContextMenuItem>Open</UiContextMenuItem>
            <UiContextMenuItem>Copy link</UiContextMenuItem>
            <UiContextMenuItem>Share</UiContextMenuItem>
          </UiContextMenuContent>
        </UiContextMenu>
        <UiHoverCard>
          <UiHoverCardTrigger asChild>
            <Button variant="ghost" size="sm">
              ui/hover-card (hover me)
            </Button>
          </UiHoverCardTrigger>
          <UiHoverCardContent>
            <div style={{ fontWeight: 600 }}>HoverCard</div>
            <div style={{ fontSize: 12 }}>Appears on hover. Used for user profile previews.</div>
          </UiHoverCardContent>
        </UiHoverCard>
        <UiTooltip>
          <UiTooltipTrigger asChild>
            <Button variant="secondary" size="sm">
              components/ui/tooltip
            </Button>
          </UiTooltipTrigger>
          <UiTooltipContent>Hover tooltip</UiTooltipContent>
        </UiTooltip>
      </SampleRow>
      <SampleRow label="Canonical (components/primitives)">
        <Popover>
          <PopoverTrigger asChild>
            <Button variant="secondary" size="sm">
              Popover
            </Button>
          </PopoverTrigger>
          <PopoverContent>
            <div style={{ fontWeight: 600, fontSize: 13 }}>Floating panel</div>
            <div style={{ fontSize: 12, color: "var(--text-sec)" }}>240px min-width, 8px padding, outside click and ESC dismiss.</div>
          </PopoverContent>
        </Popover>
        <DropdownMenu>
          <DropdownMenuTrigger asChild>
            <Button variant="secondary" size="sm">
              DropdownMenu
            </Button>
          </DropdownMenuTrigger>
          <DropdownMenuContent>
            <DropdownMenuLabel>View options</DropdownMenuLabel>
            <DropdownMenuCheckboxItem checked={grid} onCheckedChange={setGrid}>
              Show grid <DropdownMenuShortcut>G</DropdownMenuShortcut>
            </DropdownMenuCheckboxItem>
            <DropdownMenuSeparator />
            <DropdownMenuRadioGroup value={density} onValueChange={setDensity}>
              <DropdownMenuRadioItem value="comfortable">Comfortable</DropdownMenuRadioItem>
              <DropdownMenuRadioItem value="compact">Compact</DropdownMenuRadioItem>
            </DropdownMenuRadioGroup>
            <DropdownMenuSeparator />
            <DropdownMenuSub>
              <DropdownMenuSubTrigger>Export</DropdownMenuSubTrigger>
              <DropdownMenuSubContent>
                <DropdownMenuItem>PDF</DropdownMenuItem>
                <DropdownMenuItem>CSV</DropdownMenuItem>
              </DropdownMenuSubContent>
            </DropdownMenuSub>
            <DropdownMenuSeparator />
            <DropdownMenuItem destructive>Delete view</DropdownMenuItem>
          </DropdownMenuContent>
        </DropdownMenu>
        <ContextMenu>
          <ContextMenuTrigger asChild>
            <div style={DASHED}>Right-click primitive ContextMenu</div>
          </ContextMenuTrigger>
          <ContextMenuContent>
            <ContextMenuLabel>Scene actions</ContextMenuLabel>
            <ContextMenuItem>
              Open <ContextMenuShortcut>O</ContextMenuShortcut>
            </ContextMenuItem>
            <ContextMenuCheckboxItem checked={snap} onCheckedChange={setSnap}>
              Snap to grid
            </ContextMenuCheckboxItem>
            <ContextMenuCheckboxItem checked={rulers} onCheckedChange={setRulers}>
              Show rulers
            </ContextMenuCheckboxItem>
            <ContextMenuSeparator />
            <ContextMenuSub>
              <ContextMenuSubTrigger>Move to</ContextMenuSubTrigger>
              <ContextMenuSubContent>
                <ContextMenuItem>Current project</ContextMenuItem>
                <ContextMenuItem>Archive</ContextMenuItem>
              </ContextMenuSubContent>
            </ContextMenuSub>
            <ContextMenuSeparator />
            <ContextMenuItem destructive>Delete scene</ContextMenuItem>
          </ContextMenuContent>
        </ContextMenu>
        <Menubar aria-label="Primitive menubar demo">
          <MenubarMenu>
            <MenubarTrigger>File</MenubarTrigger>
            <MenubarContent>
              <MenubarItem>
                New board <MenubarShortcut>N</MenubarShortcut>
              </MenubarItem>
              <MenubarItem>Open recent</MenubarItem>
              <MenubarSeparator />
              <MenubarItem destructive>Delete board</MenubarItem>
            </MenubarContent>
          </MenubarMenu>
          <MenubarMenu>
            <MenubarTrigger>View</MenubarTrigger>
            <MenubarContent>
              <MenubarCheckboxItem checked={sidebar} onCheckedChange={setSidebar}>
                Show sidebar
              </MenubarCheckboxItem>
              <MenubarSub>
                <MenubarSubTrigger>Density</MenubarSubTrigger>
                <MenubarSubContent>
                  <MenubarItem>Comfortable</MenubarItem>
                  <MenubarItem>Compact</MenubarItem>
                </MenubarSubContent>
              </MenubarSub>
            </MenubarContent>
          </MenubarMenu>
        </Menubar>
        <HoverCard>
          <HoverCardTrigger asChild>
            <Button variant="ghost" size="sm">
              HoverCard
            </Button>
          </HoverCardTrigger>
          <HoverCardContent>Rich hover preview with 700ms open delay and floating-panel styling.</HoverCardContent>
        </HoverCard>
        <Tooltip>
          <TooltipTrigger asChild>
            <Button variant="secondary" size="sm">
              Tooltip
            </Button>
          </TooltipTrigger>
          <TooltipContent side="top">100ms fade, 350ms default via LabeledTooltip</TooltipContent>
        </Tooltip>
        <LabeledTooltip label="Convenience wrapper uses a 350ms delay" side="top">
          <Button variant="ghost" size="sm">
            LabeledTooltip
          </Button>
        </LabeledTooltip>
        <MorePopover
          items={[
            { id: "edit", label: "Edit", icon: <Icon name="pencil" size="sm" /> },
            { id: "duplicate", label: "Duplicate", icon: <Icon name="copy" size="sm" /> },
            { id: "archive", label: "Archive", icon: <Icon name="archive" size="sm" /> },
            { id: "delete", label: "Delete", icon: <Icon name="trash-2" size="sm" />, destructive: true },
          ]}
        />
      </SampleRow>
    </>
  );
}
