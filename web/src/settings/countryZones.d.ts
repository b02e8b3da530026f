// The countries of the time-zone database with their zones, made at build time.
declare module 'virtual:country-zones' {
  const zones: Record<string, string[]>;
  export default zones;
}
