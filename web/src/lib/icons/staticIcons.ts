// Icons by display-style (PascalCase) name, built into the page for data that stores icon
// names: call-sheet and schedule blocks. The rest of the set is reached through dynamicIcons.
import type { LucideIcon } from "lucide-react";
import AlignJustify from "lucide-react/icons/text-align-justify";
import ArrowLeft from "lucide-react/icons/arrow-left";
import ArrowUpDown from "lucide-react/icons/arrow-up-down";
import Building2 from "lucide-react/icons/building-complex";
import Bus from "lucide-react/icons/bus";
import Calendar from "lucide-react/icons/calendar";
import CalendarClock from "lucide-react/icons/calendar-clock";
import ClipboardList from "lucide-react/icons/clipboard-list";
import Clock from "lucide-react/icons/clock";
import CloudRain from "lucide-react/icons/cloud-rain";
import CloudSun from "lucide-react/icons/cloud-sun";
import Film from "lucide-react/icons/film";
import HardHat from "lucide-react/icons/hard-hat";
import Image from "lucide-react/icons/image";
import Info from "lucide-react/icons/info";
import MapPin from "lucide-react/icons/map-pin";
import MessageSquare from "lucide-react/icons/message-square";
import Minus from "lucide-react/icons/minus";
import Plus from "lucide-react/icons/plus";
import QrCode from "lucide-react/icons/qr-code";
import Radio from "lucide-react/icons/radio";
import ShieldAlert from "lucide-react/icons/shield-exclamation-point";
import Square from "lucide-react/icons/square";
import Sun from "lucide-react/icons/sun";
import Theater from "lucide-react/icons/theater";
import Trash2 from "lucide-react/icons/trash";
import Type from "lucide-react/icons/type";
import Users from "lucide-react/icons/users";
import Utensils from "lucide-react/icons/utensils";

export const STATIC_ICONS: Readonly<Record<string, LucideIcon>> = {
  AlignJustify,
  ArrowLeft,
  ArrowUpDown,
  Building2,
  Bus,
  Calendar,
  CalendarClock,
  ClipboardList,
  Clock,
  CloudRain,
  CloudSun,
  Film,
  HardHat,
  Image,
  Info,
  MapPin,
  MessageSquare,
  Minus,
  Plus,
  QrCode,
  Radio,
  ShieldAlert,
  Square,
  Sun,
  Theater,
  Trash2,
  Type,
  Users,
  Utensils,
};
