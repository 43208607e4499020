// The audit page's inventory: one section per family of components, with the modules (under the
// page's src/) that implement it and a note on its migration to the canonical primitives.
export interface AuditSection {
  id: string;
  nav: string;
  title: string;
  /** The name in its error boundary's label, "Section: <boundary>". */
  boundary: string;
  sources: readonly string[];
  note?: string;
}

const CELLS = ["EmptyCell", "TextCell", "NumberCell", "DateCell", "StatusCell", "ToggleCell", "BadgeCell", "ChipCell", "MultiChipCell", "ImageCell", "UserCell", "ActionCell"];

export const AUDIT_SECTIONS: readonly AuditSection[] = [
  {
    id: "buttons",
    nav: "Buttons",
    title: "Buttons",
    boundary: "Buttons",
    sources: ["components/primitives/Button/Button", "components/primitives/TextLink/TextLink"],
    note: "Group 1 migration complete: the classic button module is deleted, all usages moved to components/primitives/Button; TextLink added for inline navigation.",
  },
  {
    id: "inputs",
    nav: "Inputs",
    title: "Inputs",
    boundary: "Inputs",
    sources: [
      "components/primitives/Input/Input",
      "components/primitives/NumberStepper/NumberStepper",
      "components/primitives/DatePicker/DatePicker",
      "components/primitives/Search/SearchField",
      "components/primitives/SearchBar/SearchBar",
    ],
    note: "Group 2 migration complete: the classic input and textarea modules are deleted, all usages moved to components/primitives/Input.",
  },
  {
    id: "selection",
    nav: "Selection",
    title: "Selection controls",
    boundary: "Selection Controls",
    sources: [
      "components/primitives/Checkbox/Checkbox",
      "components/primitives/RadioGroup/RadioGroup",
      "components/primitives/Switch/Switch",
      "components/primitives/Select/Select",
      "components/ui/toggle",
      "components/ui/toggle-group",
    ],
    note: "Group 2 migration complete: the classic checkbox, radio-group, switch and select modules are deleted; token-native replacements live in components/primitives.",
  },
  { id: "cards", nav: "Cards", title: "Cards", boundary: "Cards", sources: ["components/primitives/Card/Card"] },
  {
    id: "shotcard",
    nav: "ShotCard",
    title: "ShotCard (composition preview: Phase 4)",
    boundary: "ShotCard",
    sources: ["components/primitives/Card/Card", "components/primitives/ImageLightbox"],
    note: "Group 3.5 static demo only. Phase 4 owns real Shot List data wiring.",
  },
  { id: "tabs", nav: "Tabs", title: "Tabs", boundary: "Tabs", sources: ["components/primitives/Tabs/Tabs", "components/primitives/ViewSwitcher/ViewSwitcher"] },
  { id: "chips", nav: "Chips & Badges", title: "Chips & Badges", boundary: "Chips & Badges", sources: ["components/primitives/Badge/Badge", "components/primitives/Chip/Chip"] },
  {
    id: "status-indicators",
    nav: "Status Indicators",
    title: "Status Indicators",
    boundary: "Status Indicators",
    sources: ["components/primitives/StatusRing/StatusRing", "components/primitives/TogglDot/TogglDot"],
  },
  {
    id: "modals",
    nav: "Modals",
    title: "Modals & Dialogs",
    boundary: "Modals",
    sources: [
      "components/ui/dialog",
      "components/ui/alert-dialog",
      "components/ui/sheet",
      "components/ui/drawer",
      "components/primitives/Modal",
      "components/primitives/AlertDialog",
      "components/primitives/Drawer",
    ],
    note: "Click triggers to open. Primitive Modal and Drawer close on ESC, click-outside, or × button. Primitive AlertDialog requires an explicit action.",
  },
  {
    id: "popovers",
    nav: "Popovers",
    title: "Popovers, Dropdowns & Tooltips",
    boundary: "Popovers",
    sources: [
      "components/ui/popover",
      "components/ui/dropdown-menu",
      "components/ui/context-menu",
      "components/ui/hover-card",
      "components/ui/tooltip",
      "components/primitives/Popover",
      "components/primitives/Tooltip",
      "components/primitives/MorePopover",
      "components/primitives/DropdownMenu",
      "components/primitives/ContextMenu",
      "components/primitives/Menubar",
      "components/primitives/HoverCard",
    ],
    note: "Triggers shown. Click, right-click, or hover to open. Primitive demos show default and composed patterns.",
  },
  { id: "avatars", nav: "Avatars", title: "Avatars & Presence", boundary: "Avatars", sources: ["components/ui/avatar", "components/primitives/Avatar/Avatar"] },
  {
    id: "navigation",
    nav: "Navigation",
    title: "Navigation & Overlays",
    boundary: "Navigation",
    sources: ["components/ui/breadcrumb", "components/ui/pagination", "components/ui/command"],
  },
  {
    id: "feedback",
    nav: "Feedback",
    title: "Feedback & Status",
    boundary: "Feedback",
    sources: [
      "components/ui/alert",
      "components/ui/progress",
      "components/primitives/skeletons/Skeleton",
      "components/ui/toast",
      "components/ui/toaster",
      "components/ui/sonner",
    ],
  },
  {
    id: "layout",
    nav: "Layout",
    title: "Layout Primitives",
    boundary: "Layout",
    sources: ["components/ui/accordion", "components/ui/collapsible", "components/ui/separator", "components/ui/scroll-area"],
  },
  {
    id: "tables",
    nav: "Tables",
    title: "Tables: 3 Implementations",
    boundary: "Tables",
    sources: [
      "components/ui/table",
      "components/table/resize/ColumnResizeHandle",
      "components/table/data/DataTable",
      "components/table/unified/UnifiedTable",
      "components/table/primitive/Table",
    ],
    note: "Separate implementations: components/ui/table is the classic base, components/table/data and components/table/resize the product's own table pieces, components/table/unified the full production table (the Table primitive of /lab/tables builds on its density and cells).",
  },
  {
    id: "composite",
    nav: "Composite",
    title: "Composite / Specialised",
    boundary: "Composite",
    sources: ["components/primitives/DatePicker/Calendar"],
    note: "Group 2 migration complete: the classic calendar module is deleted; the calendar grid is now exported by components/primitives/DatePicker.",
  },
  {
    id: "icons",
    nav: "Icons",
    title: "Reelmark Icons",
    boundary: "Icons",
    sources: ["components/icons/UiIcon", "components/icons/CustomIcons", "components/icons/UtilityIcons", "components/icons/Icon", "lib/icons/namedIcons"],
    note: "All icons come from the registry; components/icons/Icon draws the icon library through lib/icons; importing the icon library directly in components is forbidden.",
  },
  { id: "misc", nav: "Misc", title: "Misc Utilities", boundary: "Misc", sources: ["components/primitives/Kbd", "components/icons/Logo", "components/NavLink"] },
  {
    id: "table-cells",
    nav: "Table Cells",
    title: "Table Cell Primitives: Group 8a",
    boundary: "Table Cells",
    sources: ["components/primitives/Avatar/Avatar", ...CELLS.map((cell) => `components/table/cells/${cell}`)],
    note: "12 standalone cell renderer primitives + Avatar primitive. Rendered in a plain <table>. The Table primitive (Group 8b) is built on top of these in /lab/tables.",
  },
];

/** The registered icon names the icons section shows, in order. */
export const REGISTERED_ICON_NAMES: readonly string[] = [
  "archive", "aperture", "arrow-up-down", "book-user", "calendar", "camera", "check", "check-circle-2", "chevron-down", "chevrons-up-down",
  "clapperboard", "clock", "command", "copy", "drama", "download", "eye", "file-text", "filter", "folder", "frame", "git-branch", "grid-3x3",
  "headphones", "help-circle", "home", "idcard", "image", "inbox", "info", "layers", "layout-grid", "layout-list", "link", "link-2", "list",
  "mail", "map-pin", "menu", "minus", "more-horizontal", "move", "panel-left", "panel-right", "pencil-ruler", "phone", "plus", "refresh-cw",
  "rotate-cw", "rows-3", "search", "share-2", "sort-desc", "sparkles", "star", "table-2", "trash-2", "triangle", "triangle-alert", "users",
  "video", "volume-2", "wrench", "x", "equipment", "beats", "canvases", "plans", "help", "refresh", "contacts", "projects", "starred", "team",
  "shortcuts", "sidebarToggle", "sidebarToggleClose",
];
