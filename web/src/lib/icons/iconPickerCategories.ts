// The icon picker's categories, shown in this order before the user types a query.

export type IconPickerCategory = { label: string; names: readonly string[] };

export const ICON_PICKER_CATEGORIES: readonly IconPickerCategory[] = [
  {
    label: "Meals & catering",
    names: ["utensils", "utensils-crossed", "coffee", "beer", "wine", "sandwich", "cookie", "ice-cream-bowl", "salad", "soup", "croissant", "pizza", "popcorn", "milk", "glass-water", "cake", "cake-slice", "egg", "egg-fried", "apple"],
  },
  {
    label: "Travel & movement",
    names: ["truck", "car", "bus", "plane", "train-front", "ship", "ambulance", "bike", "footprints", "route", "map", "map-pin", "navigation", "compass", "arrow-down-to-line", "arrow-up-from-line", "move", "car-front", "plane-takeoff", "plane-landing"],
  },
  {
    label: "Camera & grip",
    names: ["camera", "video", "film", "aperture", "focus", "image", "monitor", "clapperboard", "disc", "square-stack", "layers", "package", "image-up", "image-down", "tv", "tv-minimal", "image-plus", "image-off", "scan", "scan-line", "grid-3x3", "crop"],
  },
  {
    label: "Lighting",
    names: ["lightbulb", "lamp", "flame", "flashlight", "sparkles", "sun", "sunrise", "sunset", "moon", "zap", "sun-medium", "plug", "plug-zap", "battery", "power", "cloud-sun", "cloud-moon"],
  },
  {
    label: "Sound",
    names: ["mic", "mic-off", "speaker", "headphones", "music", "volume", "volume-1", "volume-2", "volume-x", "radio", "audio-lines", "ear", "megaphone", "podcast", "mic-vocal", "music-2", "music-3", "music-4"],
  },
  {
    label: "Time & calls",
    names: ["clock", "alarm-clock", "timer", "hourglass", "calendar", "calendar-clock", "calendar-days", "watch", "bell", "phone", "phone-call", "phone-incoming", "phone-outgoing", "send", "message-circle", "mail", "message-square"],
  },
  {
    label: "Wrap & status",
    names: ["flag", "flag-triangle-right", "check", "circle-check-big", "x", "circle-x", "triangle-alert", "info", "ban", "lock", "lock-open", "thumbs-up", "thumbs-down", "star", "award", "trophy", "shield", "shield-check"],
  },
  {
    label: "Generic markers",
    names: ["circle", "square", "triangle", "hexagon", "diamond", "dot", "pin", "bookmark", "tag", "sticker", "hash", "asterisk", "plus", "minus", "equal", "percent", "dollar-sign", "target", "crosshair", "anchor", "gem", "key", "smile", "heart", "rocket", "umbrella"],
  },
];
