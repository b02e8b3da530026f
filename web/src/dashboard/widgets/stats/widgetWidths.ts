// The widths of a widget's content from which it shows more: a small container from 24 rem,
// a medium one from 28 rem (16 px a rem).
export const SMALL_WIDGET_PX = 384;
export const MEDIUM_WIDGET_PX = 448;
