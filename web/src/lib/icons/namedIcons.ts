// The icons built into the page, by kebab-case name, with the app's aliases and older names.
// Every other icon of the set loads on first use (see iconModules).
import type { LucideIcon } from "lucide-react";
import Aperture from "lucide-react/icons/aperture";
import Archive from "lucide-react/icons/archive";
import ArrowDownNarrowWide from "lucide-react/icons/arrow-down-narrow-wide";
import ArrowDownToLine from "lucide-react/icons/arrow-down-to-line";
import ArrowDownWideNarrow from "lucide-react/icons/arrow-down-wide-narrow";
import ArrowUpDown from "lucide-react/icons/arrow-up-down";
import ArrowUpFromLine from "lucide-react/icons/arrow-up-from-line";
import ArrowUpNarrowWide from "lucide-react/icons/arrow-up-narrow-wide";
import Beaker from "lucide-react/icons/beaker";
import Bell from "lucide-react/icons/bell";
import Blocks from "lucide-react/icons/blocks";
import BookUser from "lucide-react/icons/book-user";
import BotMessageSquare from "lucide-react/icons/bot-message-square";
import Building2 from "lucide-react/icons/building-complex";
import Calendar from "lucide-react/icons/calendar";
import CalendarDays from "lucide-react/icons/calendar-days";
import Camera from "lucide-react/icons/camera";
import Check from "lucide-react/icons/check";
import ChevronDown from "lucide-react/icons/chevron-down";
import ChevronLeft from "lucide-react/icons/chevron-left";
import ChevronRight from "lucide-react/icons/chevron-right";
import ChevronUp from "lucide-react/icons/chevron-up";
import ChevronsUpDown from "lucide-react/icons/chevrons-up-down";
import CircleCheck from "lucide-react/icons/circle-check";
import CircleHelp from "lucide-react/icons/circle-question-mark";
import Clapperboard from "lucide-react/icons/clapperboard";
import Clock from "lucide-react/icons/clock";
import Coffee from "lucide-react/icons/coffee";
import Command from "lucide-react/icons/command";
import Copy from "lucide-react/icons/copy";
import Download from "lucide-react/icons/download";
import Drama from "lucide-react/icons/drama";
import Drum from "lucide-react/icons/drum";
import Ellipsis from "lucide-react/icons/ellipsis";
import ExternalLink from "lucide-react/icons/external-link";
import Eye from "lucide-react/icons/eye";
import EyeOff from "lucide-react/icons/eye-off";
import FileDown from "lucide-react/icons/file-down";
import FileImage from "lucide-react/icons/file-image";
import FilePenLine from "lucide-react/icons/file-pen-line";
import FileText from "lucide-react/icons/file-text";
import FileUp from "lucide-react/icons/file-up";
import Filter from "lucide-react/icons/funnel";
import Flag from "lucide-react/icons/flag";
import Flame from "lucide-react/icons/flame";
import Folder from "lucide-react/icons/folder";
import FolderInput from "lucide-react/icons/folder-input";
import FolderMinus from "lucide-react/icons/folder-minus";
import FolderOpen from "lucide-react/icons/folder-open";
import FolderPlus from "lucide-react/icons/folder-plus";
import Frame from "lucide-react/icons/frame";
import GalleryThumbnails from "lucide-react/icons/gallery-thumbnails";
import GalleryVerticalEnd from "lucide-react/icons/gallery-vertical-end";
import Gift from "lucide-react/icons/gift";
import GitBranch from "lucide-react/icons/git-branch";
import GraduationCap from "lucide-react/icons/graduation-cap";
import Grid3x3 from "lucide-react/icons/grid-3x3";
import GripVertical from "lucide-react/icons/grip-vertical";
import HardDrive from "lucide-react/icons/hard-drive";
import Headphones from "lucide-react/icons/headphones";
import House from "lucide-react/icons/house";
import IdCard from "lucide-react/icons/id-card";
import Image from "lucide-react/icons/image";
import ImageOff from "lucide-react/icons/image-off";
import ImagePlus from "lucide-react/icons/image-plus";
import Inbox from "lucide-react/icons/inbox";
import Info from "lucide-react/icons/info";
import Layers from "lucide-react/icons/layers";
import LayoutDashboard from "lucide-react/icons/layout-dashboard";
import LayoutGrid from "lucide-react/icons/layout-grid";
import LayoutList from "lucide-react/icons/layout-list";
import LayoutPanelLeft from "lucide-react/icons/layout-panel-left";
import LayoutPanelTop from "lucide-react/icons/layout-panel-top";
import Library from "lucide-react/icons/library";
import Lightbulb from "lucide-react/icons/lightbulb";
import Link from "lucide-react/icons/link";
import Link2 from "lucide-react/icons/link-horizontal";
import List from "lucide-react/icons/list";
import LoaderCircle from "lucide-react/icons/loader-circle";
import LogOut from "lucide-react/icons/log-out";
import Mail from "lucide-react/icons/mail";
import MapPin from "lucide-react/icons/map-pin";
import Menu from "lucide-react/icons/menu";
import Minus from "lucide-react/icons/minus";
import Monitor from "lucide-react/icons/monitor";
import Moon from "lucide-react/icons/moon";
import Move from "lucide-react/icons/move";
import Package from "lucide-react/icons/package";
import Palette from "lucide-react/icons/palette";
import PanelLeft from "lucide-react/icons/panel-left";
import PanelRight from "lucide-react/icons/panel-right";
import PanelsTopLeft from "lucide-react/icons/panels-top-left";
import Paperclip from "lucide-react/icons/paperclip";
import PenLine from "lucide-react/icons/pen-line";
import Pencil from "lucide-react/icons/pencil";
import PencilRuler from "lucide-react/icons/pencil-ruler";
import Phone from "lucide-react/icons/phone";
import Pin from "lucide-react/icons/pin";
import Plus from "lucide-react/icons/plus";
import PocketKnife from "lucide-react/icons/pocket-knife";
import Presentation from "lucide-react/icons/presentation";
import Printer from "lucide-react/icons/printer";
import Radio from "lucide-react/icons/radio";
import RefreshCw from "lucide-react/icons/refresh-cw";
import RotateCcw from "lucide-react/icons/rotate-ccw";
import RotateCw from "lucide-react/icons/rotate-cw";
import Rows3 from "lucide-react/icons/rows-3";
import ScanLine from "lucide-react/icons/scan-line";
import Search from "lucide-react/icons/search";
import Send from "lucide-react/icons/send";
import Settings from "lucide-react/icons/settings";
import Settings2 from "lucide-react/icons/settings-2";
import Share2 from "lucide-react/icons/share-2";
import Shield from "lucide-react/icons/shield";
import ShieldCheck from "lucide-react/icons/shield-check";
import SlidersVertical from "lucide-react/icons/sliders-vertical";
import Snowflake from "lucide-react/icons/snowflake";
import Sparkles from "lucide-react/icons/sparkles";
import SquareCheckBig from "lucide-react/icons/square-check-big";
import Stamp from "lucide-react/icons/stamp";
import Star from "lucide-react/icons/star";
import Sun from "lucide-react/icons/sun";
import Table2 from "lucide-react/icons/table-2";
import Theater from "lucide-react/icons/theater";
import Trash2 from "lucide-react/icons/trash";
import Triangle from "lucide-react/icons/triangle";
import TriangleAlert from "lucide-react/icons/triangle-exclamation-point";
import Truck from "lucide-react/icons/truck";
import Unlink from "lucide-react/icons/link-broken";
import User from "lucide-react/icons/user";
import UserPlus from "lucide-react/icons/user-plus";
import Users from "lucide-react/icons/users";
import Utensils from "lucide-react/icons/utensils";
import Video from "lucide-react/icons/video";
import Volume2 from "lucide-react/icons/volume-2";
import WalletMinimal from "lucide-react/icons/wallet-minimal";
import Wrench from "lucide-react/icons/wrench";
import X from "lucide-react/icons/x";

export const NAMED_ICONS: Readonly<Record<string, LucideIcon>> = {
  archive: Archive,
  aperture: Aperture,
  "arrow-down-narrow-wide": ArrowDownNarrowWide,
  "arrow-down-to-line": ArrowDownToLine,
  "arrow-up-down": ArrowUpDown,
  "arrow-up-from-line": ArrowUpFromLine,
  "arrow-up-narrow-wide": ArrowUpNarrowWide,
  beaker: Beaker,
  bell: Bell,
  "book-user": BookUser,
  "bot-message-square": BotMessageSquare,
  calendar: Calendar,
  "calendar-days": CalendarDays,
  camera: Camera,
  check: Check,
  "check-circle-2": CircleCheck,
  "chevron-down": ChevronDown,
  "chevron-left": ChevronLeft,
  "chevron-right": ChevronRight,
  "chevron-up": ChevronUp,
  "chevrons-up-down": ChevronsUpDown,
  clapperboard: Clapperboard,
  clock: Clock,
  coffee: Coffee,
  command: Command,
  copy: Copy,
  drama: Drama,
  download: Download,
  "external-link": ExternalLink,
  eye: Eye,
  "eye-off": EyeOff,
  "file-down": FileDown,
  "file-image": FileImage,
  "file-text": FileText,
  "file-up": FileUp,
  filter: Filter,
  folder: Folder,
  "folder-input": FolderInput,
  "folder-minus": FolderMinus,
  "folder-open": FolderOpen,
  "folder-plus": FolderPlus,
  flag: Flag,
  frame: Frame,
  gift: Gift,
  "git-branch": GitBranch,
  "graduation-cap": GraduationCap,
  "grid-3x3": Grid3x3,
  "grip-vertical": GripVertical,
  "hard-drive": HardDrive,
  headphones: Headphones,
  "help-circle": CircleHelp,
  home: House,
  idcard: IdCard,
  image: Image,
  "image-off": ImageOff,
  "image-plus": ImagePlus,
  inbox: Inbox,
  info: Info,
  layout: PanelsTopLeft,
  "layout-dashboard": LayoutDashboard,
  "layout-panel-left": LayoutPanelLeft,
  "log-out": LogOut,
  monitor: Monitor,
  moon: Moon,
  layers: Layers,
  lightbulb: Lightbulb,
  "layout-grid": LayoutGrid,
  "layout-list": LayoutList,
  link: Link,
  "link-2": Link2,
  list: List,
  "loader-2": LoaderCircle,
  mail: Mail,
  "map-pin": MapPin,
  menu: Menu,
  minus: Minus,
  "more-horizontal": Ellipsis,
  move: Move,
  package: Package,
  "panel-left": PanelLeft,
  "panel-right": PanelRight,
  paperclip: Paperclip,
  pencil: Pencil,
  "pencil-ruler": PencilRuler,
  "pen-line": PenLine,
  phone: Phone,
  pin: Pin,
  plus: Plus,
  presentation: Presentation,
  "refresh-cw": RefreshCw,
  "rotate-ccw": RotateCcw,
  "rotate-cw": RotateCw,
  "rows-3": Rows3,
  "scan-line": ScanLine,
  search: Search,
  send: Send,
  settings: Settings,
  "settings-2": Settings2,
  "share-2": Share2,
  shield: Shield,
  "shield-check": ShieldCheck,
  sliders: SlidersVertical,
  snowflake: Snowflake,
  flame: Flame,
  palette: Palette,
  sun: Sun,
  "sort-desc": ArrowDownWideNarrow,
  sparkles: Sparkles,
  "square-check-big": SquareCheckBig,
  star: Star,
  "table-2": Table2,
  theater: Theater,
  "trash-2": Trash2,
  triangle: Triangle,
  "triangle-alert": TriangleAlert,
  truck: Truck,
  unlink: Unlink,
  user: User,
  "user-plus": UserPlus,
  users: Users,
  utensils: Utensils,
  video: Video,
  "volume-2": Volume2,
  "wallet-minimal": WalletMinimal,
  wrench: Wrench,
  x: X,
  equipment: Camera,
  beats: Clapperboard,
  canvases: LayoutPanelLeft,
  plans: Layers,
  slides: Presentation,
  help: CircleHelp,
  support: BotMessageSquare,
  refresh: RotateCw,
  contacts: IdCard,
  projects: Folder,
  starred: Star,
  team: Users,
  shortcuts: Command,
  sidebarToggle: PanelLeft,
  sidebarToggleClose: PanelRight,
  "building-2": Building2,
  blocks: Blocks,
  "gallery-vertical-end": GalleryVerticalEnd,
  library: Library,
  "pocket-knife": PocketKnife,
  printer: Printer,
  radio: Radio,
  stamp: Stamp,
  "doctype-whiteboard": LayoutPanelTop,
  "doctype-diagram": Layers,
  "doctype-beatboard": Drum,
  "doctype-richdoc": FileText,
  "doctype-file": FileImage,
  "doctype-slides": GalleryThumbnails,
  "doctype-script": FilePenLine,
  "doctype-markup": PenLine,
};
